// The statement-pictures facade's income disposition and its smaller calls. The income disposition ("IDS")
// is worked out from the statement lines of the result accounts (below basic account 6000) and of the
// private consumption over the task period: a summary block and nine tabs, of which the VS tabs stay
// hidden, the cyclical equalisation with a scale from 0 to the year's result. The scale's value and its
// always-maximum choice are two supplementary items of the property, which the slider saves through the
// supplementary-information save; the tab shows them among its supplementary information. Its calculation is marked
// like a picture's, so a posting saved on its accounts since asks first (confirmed with 64). Also the test of the tax
// calculation, the trade information of a district's properties as an XML document, and the mark that a property's
// statement is open in a picture.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include <QDateTime>
#include <QXmlStreamWriter>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "modules/StandinModules.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/kontrol/Kontrol.h"
#include "modules/opgoerelse/Opgoerelse.h"
#include "modules/opgoerelsebilleder/OpgoerelseBilleder.h"
#include "modules/opgoerelsebilleder/OpgoerelseBillederPreview.h"
#include "modules/posteringer/Posteringsfortegn.h"
#include "modules/supplerendeoplysninger/SupplerendeoplysningerLand.h"
#include "platform/Kalender.h"

namespace OpgoerelseBillederIndkomst {
namespace {

using opgoerelsebilleder::BundledCallStatus;
using opgoerelsebilleder::IndkomstDisponeringArbejdsblokFaneState;
using opgoerelsebilleder::IndkomstDisponeringLinieState;
using opgoerelsebilleder::IndkomstDisponeringLinieStateArray;
using opgoerelsebilleder::IndkomstDisponeringVisModeState;
using opgoerelsebilleder::OpgoerelseStateArray;
using OpgoerelseBilleder::TFacade;
using OpgoerelseBilleder::TOpgavePeriode;

struct TFejl
{
    int Code;
    const char *Text;
};

constexpr TFejl kBeroert{
    1791001, "Der er bogført på indkomstdisponeringens konti, siden den blev beregnet. Vil du beregne den igen?"};
constexpr TFejl kTomParameter{1791010, "Angiv en parameter til testen af skatteberegningen."};
constexpr TFejl kIngenAdgang{1791020, "Du har ikke adgang til fagoplysningerne for kreds %1."};

constexpr const char *kBilledKode = "IDS";
// A call repeated after the user confirmed the questions.
constexpr int kBekraeftet = 64;
// A line column without a value: the screens show only its text.
constexpr double kIngenVaerdi = -1e125;

// The accounts the picture reads (those of its picture on the chart): the result accounts, the private items
// below basic account 6000 and the private consumption.
constexpr int kResultatFra = 100000;
constexpr int kResultatTil = OpgoerelseBillederPreview::kPrivatePoster.Til;
constexpr int kPrivatFra = 710000;
constexpr int kPrivatTil = 719999;

// The user types of the trade information's readers.
constexpr int kSystemAdministrator = 1;
constexpr int kLandsadministrator = 12;
constexpr int kLandmand = 30;

// The supplementary items that keep the cyclical equalisation per property and period: the amount put
// into the account in whole kroner, and whether the largest the year's result allows is chosen.
constexpr int kUdligningRef = 179100;
constexpr int kUdligningMaxRef = 179101;

constexpr const char *kSchema[] = {
    // A statement open in a picture: who opened it in which session, when, and for which task period.
    R"(CREATE TABLE IF NOT EXISTS opgoerelse_i_brug (
        system_nummer INTEGER PRIMARY KEY REFERENCES ejendom,
        dato_fra INTEGER NOT NULL,
        dato_til INTEGER NOT NULL,
        bruger_id TEXT NOT NULL,
        tidspunkt TEXT NOT NULL,
        session_id TEXT NOT NULL DEFAULT ''))",
};

qint64 Oere(double Kroner)
{
    return std::llround(Kroner * 100);
}

double Kr(qint64 Oere)
{
    return double(Oere) / 100;
}

generel::InvalidStateState Besked(const TFejl &Fejl, const QString &ObjectId)
{
    auto b = std::make_shared<generel::TInvalidStateState>();
    b->setCName(QStringLiteral("IndkomstDisponeringOutState"));
    b->setObjectID(ObjectId);
    b->setErrorCode(Fejl.Code);
    b->setErrorText(QString::fromUtf8(Fejl.Text));
    return b;
}

// -- The figures ------------------------------------------------------------------------------------------

// The statement lines the picture rests on and the sums it shows, in øre.
struct TTal
{
    OpgoerelseStateArray Resultatkonti; // every result account of the chart, also those without amounts
    qint64 Privatforbrug = 0; // the period's drawings on 7100-7199, as a positive amount
    qint64 Udligning = 0; // put into the cyclical-equalisation account
    qint64 UdligningMax = 0;
    bool UdligningMaxSat = false;

    // The balances of the result accounts from Fra to Til as the cash book states them: a profit positive.
    qint64 Sum(int Fra, int Til) const
    {
        qint64 sum = 0;
        for (const auto &l : Resultatkonti) {
            const int konto = l->kontoGrund() * 100 + l->kontoSpecifikation();
            if (konto >= Fra && konto <= Til)
                sum += Posteringsfortegn::SomKassebog(Oere(l->saldoBelob()));
        }
        return sum;
    }
    qint64 Indtaegter() const { return Sum(100000, 199999); }
    qint64 Omkostninger() const { return Sum(200000, 499999); }
    qint64 Renter() const { return Sum(500000, 579999); }
    qint64 Private() const
    {
        return Sum(OpgoerelseBillederPreview::kPrivatePoster.Fra, OpgoerelseBillederPreview::kPrivatePoster.Til);
    }
    qint64 FoerRenter() const { return Sum(100000, 499999); }
    qint64 Resultat() const { return Sum(kResultatFra, OpgoerelseBillederPreview::kResultat.Til); }
    // The private items, a drawing negative as the cash book states it, leave the result to equity.
    qint64 Konsolidering() const { return Resultat() + Private() - Privatforbrug; }
    qint64 PersonligIndkomst() const { return FoerRenter() + Private() - Udligning; }
};

TTal Beregn(sqlite3 *Db, int SystemNummer, const TOpgavePeriode &P)
{
    TTal tal;
    tal.Resultatkonti = OpgoerelseBilleder::Kontolinier(Db, SystemNummer, P, kResultatFra, kResultatTil, true);
    for (const auto &l : OpgoerelseBilleder::Kontolinier(Db, SystemNummer, P, kPrivatFra, kPrivatTil, false))
        tal.Privatforbrug += Oere(l->omsaetningIAltBelob());
    tal.UdligningMax = std::max<qint64>(0, tal.Resultat() / 100 * 100);
    // The property's own values in force in the period.
    const auto vaerdi = [&](int Reference, const char *Felt) -> std::optional<qint64> {
        TSqlStatement q(Db,
            std::string("SELECT ") + Felt
                + " FROM suppl_vaerdi WHERE reference_nummer = ?1 AND niveau = 2 AND system_nummer = ?2 "
                  "AND produktionsgren = 0 AND sted = 0 AND dato_start <= ?4 AND (dato_slut = 0 OR dato_slut >= ?3) "
                  "ORDER BY dato_start DESC LIMIT 1");
        q.Bind(1, Reference).Bind(2, SystemNummer).Bind(3, P.Fra).Bind(4, P.Til);
        return q.Step() ? std::optional<qint64>(q.Int(0)) : std::nullopt;
    };
    tal.UdligningMaxSat = vaerdi(kUdligningMaxRef, "boolsk").value_or(0) != 0;
    // Kept in hundredths of a krone, the scale's steps are whole kroner.
    const qint64 kroner = vaerdi(kUdligningRef, "tal").value_or(0) / 100;
    tal.Udligning = tal.UdligningMaxSat ? tal.UdligningMax : std::clamp(kroner * 100, qint64(0), tal.UdligningMax);
    return tal;
}

// A line of the picture without a scale; columns 2 to 4 stay without a value. A summary line may name the
// tab it sums up.
struct TLinie
{
    const char *Tekst;
    qint64 Oere;
    bool Fed = false;
    const char *Henvisning = nullptr;
};

// The lines of one block, numbered within it so that a line keeps its id from one calculation to the next.
class TLinier
{
public:
    explicit TLinier(const QString &BlokId)
        : FBlokId(BlokId)
    { }

    IndkomstDisponeringLinieState Linie(const TLinie &L)
    {
        auto l = std::make_shared<opgoerelsebilleder::TIndkomstDisponeringLinieState>();
        l->setId(QStringLiteral("%1:%2").arg(FBlokId).arg(++FNummer));
        l->setNiveau(1);
        l->setLinieTekst(QString::fromUtf8(L.Tekst));
        l->setFed(L.Fed);
        if (L.Henvisning)
            l->setBilledKodeHenvisning(QString::fromLatin1(L.Henvisning));
        l->setTusindTal(true);
        l->setVaerdi1(Kr(L.Oere));
        l->setVaerdi2(kIngenVaerdi);
        l->setVaerdi3(kIngenVaerdi);
        l->setVaerdi4(kIngenVaerdi);
        l->setSkrivebeskyttet(true);
        auto skala = std::make_shared<opgoerelsebilleder::TIndkomstDisponeringSkalaState>();
        skala->setId(l->id());
        l->setSkala(skala);
        return l;
    }

    IndkomstDisponeringLinieStateArray Linier(std::initializer_list<TLinie> Linier)
    {
        IndkomstDisponeringLinieStateArray result;
        for (const TLinie &l : Linier)
            result.append(Linie(l));
        return result;
    }

private:
    QString FBlokId;
    int FNummer = 0;
};

using TOut = opgoerelsebilleder::TIndkomstDisponeringOutState;
using TIn = opgoerelsebilleder::TIndkomstDisponeringInParamState;

enum class TFaneNr {
    Overblik,
    KapitalOgRente,
    VSMellemregning,
    VSOpsparing,
    Konjunktur,
    Underskud,
    Skattegrundlag,
    Ejendomsvaerdiskat,
    Selvangivelse
};

// A tab of the picture: its sub-type, caption, members of the answer and the request, and whether it shows.
struct TFane
{
    TFaneNr Nr;
    QStringView Undertype;
    QStringView Navn;
    void (TOut::*SetFane)(const IndkomstDisponeringArbejdsblokFaneState &);
    const IndkomstDisponeringVisModeState &(TIn::*VisMode)() const;
    bool Synlig;
};

// The nine tabs in the order of the answer. The stand-in's owners run no business-tax scheme, so the VS
// tabs stay hidden.
const TFane kFaner[] = {
    {TFaneNr::Overblik, opgoerelsebilleder::INDKOMSTDISP_OVERBLIK, opgoerelsebilleder::INDKOMSTDISP_OVERBLIK_NAVN,
        &TOut::setFaneOverblik, &TIn::visOverblik, true},
    {TFaneNr::KapitalOgRente, opgoerelsebilleder::INDKOMSTDISP_KAPITALAFKAST,
        opgoerelsebilleder::INDKOMSTDISP_KAPITALAFKAST_NAVN, &TOut::setFaneKapitalOgRente, &TIn::visKapitalOgRente,
        true},
    {TFaneNr::VSMellemregning, opgoerelsebilleder::INDKOMSTDISP_VSMELLEMREGNING,
        opgoerelsebilleder::INDKOMSTDISP_VSMELLEMREGNING_NAVN, &TOut::setFaneVSMellemregning, &TIn::visVSMellemregning,
        false},
    {TFaneNr::VSOpsparing, opgoerelsebilleder::INDKOMSTDISP_VSOPSPARING,
        opgoerelsebilleder::INDKOMSTDISP_VSOPSPARING_NAVN, &TOut::setFaneVSOpsparing, &TIn::visVSOpsparing, false},
    {TFaneNr::Konjunktur, opgoerelsebilleder::INDKOMSTDISP_KONJUNKTUR, opgoerelsebilleder::INDKOMSTDISP_KONJUNKTUR_NAVN,
        &TOut::setFaneKonjunkturUdligning, &TIn::visKonjunkturUdligning, true},
    {TFaneNr::Underskud, opgoerelsebilleder::INDKOMSTDISP_UNDERSKUD, opgoerelsebilleder::INDKOMSTDISP_UNDERSKUD_NAVN,
        &TOut::setFaneUnderskudOgTab, &TIn::visUnderskudOgTab, true},
    {TFaneNr::Skattegrundlag, opgoerelsebilleder::INDKOMSTDISP_SKATTEGRUNDLAG,
        opgoerelsebilleder::INDKOMSTDISP_SKATTEGRUNDLAG_NAVN, &TOut::setFaneSkatteGrundlag, &TIn::visSkatteGrundlag,
        true},
    {TFaneNr::Ejendomsvaerdiskat, opgoerelsebilleder::INDKOMSTDISP_EJENDOMSVAERDISKAT,
        opgoerelsebilleder::INDKOMSTDISP_EJENDOMSVAERDISKAT_NAVN, &TOut::setFaneEjendomsVaerdiSkat,
        &TIn::visEjendomsVaerdiSkat, true},
    {TFaneNr::Selvangivelse, opgoerelsebilleder::INDKOMSTDISP_SELVANGIVELSE,
        opgoerelsebilleder::INDKOMSTDISP_SELVANGIVELSE_NAVN, &TOut::setFaneSelvangivelse, &TIn::visSelvangivelse, true},
};

bool HarBeloeb(const opgoerelsebilleder::TOpgoerelseState &L)
{
    const double tal[] = {L.primoBelob(), L.omsaetningBelob(), L.internomsaetningBelob(), L.efterposteringBelob(),
        L.ultimoBelob(), L.primoKvantum1(), L.omsaetningIAltKvantum(), L.ultimoKvantum1(), L.primoKvantum2(),
        L.omsaetningIAltKvantum2(), L.ultimoKvantum2()};
    return std::any_of(std::begin(tal), std::end(tal), [](double T) { return T != 0; });
}

// The statement lines of the result accounts from Fra to Til: all, or those with an amount.
OpgoerelseStateArray Konti(const TTal &Tal, int Fra, int Til, bool VisAlle)
{
    OpgoerelseStateArray result;
    for (const auto &l : Tal.Resultatkonti) {
        const int konto = l->kontoGrund() * 100 + l->kontoSpecifikation();
        if (konto >= Fra && konto <= Til && (VisAlle || HarBeloeb(*l)))
            result.append(l);
    }
    return result;
}

// The slider of the cyclical equalisation: from 0 to the year's result in whole kroner, at the amount kept.
IndkomstDisponeringLinieState Udligningslinie(TLinier &Linier, const TTal &Tal)
{
    IndkomstDisponeringLinieState l = Linier.Linie({"Indskud på konjunkturudligningskonto", Tal.Udligning});
    l->setHarSkalaFelt(true);
    l->setSkrivebeskyttet(false);
    const opgoerelsebilleder::IndkomstDisponeringSkalaState skala = l->skala();
    skala->setMinSkala(0);
    skala->setMaxSkala(int(std::min<qint64>(Tal.UdligningMax / 100, INT32_MAX)));
    skala->setAktuelSkala(int(Tal.Udligning / 100));
    skala->setMaxSkalBruges(true);
    skala->setErMaxSat(Tal.UdligningMaxSat);
    skala->setAktuelSkalaRef(kUdligningRef);
    skala->setErMaxSatRef(kUdligningMaxRef);
    return l;
}

// The property's supplementary items of the picture for the task period.
supplerendeoplysninger::SupplerendeOplysningStateArray Oplysninger(
    sqlite3 *Db, int SystemNummer, const TOpgavePeriode &P)
{
    supplerendeoplysninger::TSupplerendeOplysningerParamState param;
    TSqlStatement q(Db, "SELECT kreds_nr FROM ejendom WHERE system_nummer = ?1");
    q.Bind(1, SystemNummer);
    param.setKredsNummer(q.Step() ? int(q.Int(0)) : -1);
    param.setSystemNummer(SystemNummer);
    param.setNiveau(supplerendeoplysninger::SupplOplNiveau::EJENDOMS_NIVEAU);
    param.setDialogBetegnelse(supplerendeoplysninger::SupplOplDialogbetegnelse::MED_GENNEMLAESNING);
    param.setOpgorelseUndertype(QString::fromLatin1(kBilledKode));
    param.setDatoPrimo(P.Fra);
    param.setDatoUltimo(P.Til);
    param.setVisAlle(true);
    return Supplerendeoplysninger::ListOplysninger(Db, param);
}

void FyldFane(
    opgoerelsebilleder::TIndkomstDisponeringArbejdsblokFaneState &Fane, TFaneNr Nr, const TTal &Tal, bool VisAlle)
{
    TLinier linier(Fane.id());
    switch (Nr) {
    case TFaneNr::Overblik:
        Fane.setLinier(linier.Linier({{"Driftsindtægter", Tal.Indtaegter()}, {"Driftsomkostninger", Tal.Omkostninger()},
            {"Resultat før renter", Tal.FoerRenter(), true}, {"Renter, netto", Tal.Renter()},
            {"Årets resultat", Tal.Resultat(), true}, {"Private poster", Tal.Private()},
            {"Privatforbrug", Tal.Privatforbrug}, {"Konsolidering", Tal.Konsolidering(), true}}));
        Fane.setSekundaerKonti(Konti(Tal, kResultatFra, kResultatTil, VisAlle));
        break;
    case TFaneNr::KapitalOgRente:
        Fane.setLinier(linier.Linier({{"Renteudgifter", Tal.Sum(500000, 509999)},
            {"Renteindtægter", Tal.Sum(510000, 579999)}, {"Renter, netto", Tal.Renter(), true}}));
        Fane.setSekundaerKonti(Konti(Tal, 500000, 579999, VisAlle));
        break;
    case TFaneNr::Konjunktur:
        Fane.setLinier({linier.Linie({"Årets resultat", Tal.Resultat(), true}), Udligningslinie(linier, Tal),
            linier.Linie({"Resultat efter konjunkturudligning", Tal.Resultat() - Tal.Udligning, true})});
        break;
    case TFaneNr::Underskud:
        Fane.setLinier(linier.Linier({{"Årets resultat", Tal.Resultat()},
            {"Underskud til fremførsel", std::max<qint64>(0, -Tal.Resultat()), true}}));
        break;
    case TFaneNr::Skattegrundlag:
        Fane.setLinier(linier.Linier({{"Resultat før renter", Tal.FoerRenter()}, {"Private poster", Tal.Private()},
            {"Indskud på konjunkturudligningskonto", -Tal.Udligning},
            {"Personlig indkomst", Tal.PersonligIndkomst(), true}, {"Kapitalindkomst", Tal.Renter(), true},
            {"Skattepligtig indkomst", Tal.PersonligIndkomst() + Tal.Renter(), true}}));
        break;
    case TFaneNr::Selvangivelse:
        Fane.setLinier(linier.Linier({{"Overskud af virksomhed", Tal.PersonligIndkomst()},
            {"Kapitalindkomst", Tal.Renter()}, {"Indskud på konjunkturudligningskonto", Tal.Udligning}}));
        break;
    // The stand-in keeps no business-tax accounts and no dwelling's valuation.
    case TFaneNr::VSMellemregning:
    case TFaneNr::VSOpsparing:
    case TFaneNr::Ejendomsvaerdiskat:
        break;
    }
}

// The picture for the task period. The blocks carry their codes and captions in every answer; their lines
// only once calculated, which waits for the user's confirmation (64) when a posting on the picture's
// accounts was saved since its last calculation.
void BehandlIndkomstDisponering(sqlite3 *Db, const TIn &In, TOut &Out)
{
    const int systemNummer = In.sysNummer();
    const TOpgavePeriode periode = OpgoerelseBilleder::OpgavePeriode(Db, systemNummer);
    const QString kode = QString::fromLatin1(kBilledKode);
    const QString id = QStringLiteral("%1:%2:%3:%4").arg(systemNummer).arg(kode).arg(periode.Fra).arg(periode.Til);
    Out.setId(id);
    auto fast = std::make_shared<opgoerelsebilleder::TIndkomstDisponeringArbejdsblokFastState>();
    fast->setId(id + u':' + opgoerelsebilleder::INDKOMSTDISP_SAMMENDRAG.toString());
    fast->setBilledKode(kode);
    fast->setUndertype(opgoerelsebilleder::INDKOMSTDISP_SAMMENDRAG.toString());
    fast->setBilledNavn(opgoerelsebilleder::INDKOMSTDISP_SAMMENDRAG_NAVN.toString());
    Out.setFastSammendrag(fast);
    QList<std::shared_ptr<opgoerelsebilleder::TIndkomstDisponeringArbejdsblokFaneState>> faner;
    for (const TFane &f : kFaner) {
        auto fane = std::make_shared<opgoerelsebilleder::TIndkomstDisponeringArbejdsblokFaneState>();
        fane->setId(id + u':' + f.Undertype.toString());
        fane->setBilledKode(kode);
        fane->setUndertype(f.Undertype.toString());
        fane->setBilledNavn(f.Navn.toString());
        fane->setVisible(f.Synlig);
        (Out.*f.SetFane)(fane);
        faner.append(fane);
    }

    Out.setBundledCallStat(BundledCallStatus::PRE_ERBILLEDEBEROERTTIDLBEREGNET);
    const bool beroert = OpgoerelseBilleder::BilledeBeregning(Db, systemNummer, kode) == 1;
    Out.setErBilledeBeroertTidlBeregnet(beroert);
    Out.setBundledCallStat(BundledCallStatus::PRE_BEREGNBILLEDE);
    if (beroert && In.opfriskAnfordring() != kBekraeftet) {
        Out.setSpoergsmaal({Besked(kBeroert, id)});
        Out.setStatusOplysninger(OpgoerelseBilleder::BilledeStatusoplysninger(Db, systemNummer, kode));
        return;
    }
    OpgoerelseBilleder::MarkerBilledeBeregnet(Db, systemNummer, kode);
    // The calculation runs the picture's controls; acceptances of outcomes that still arise are kept.
    Kontrol::UdforKontroller(Db, systemNummer, kode, In.aktuelKredsnr());

    Out.setBundledCallStat(BundledCallStatus::PRE_BEREGNOPGOERELSE);
    const TTal tal = Beregn(Db, systemNummer, periode);
    TLinier sammendrag(fast->id());
    fast->setLinier(sammendrag.Linier({{"Årets resultat", tal.Resultat(), true, "ID1"},
        {"Privatforbrug", tal.Privatforbrug}, {"Renter, netto", tal.Renter(), false, "ID2"},
        {"Indskud på konjunkturudligningskonto", tal.Udligning, false, "ID8"},
        {"Konsolidering", tal.Konsolidering(), true}}));
    for (qsizetype i = 0; i < faner.size(); ++i) {
        const IndkomstDisponeringVisModeState visMode = (In.*kFaner[i].VisMode)();
        FyldFane(*faner[i], kFaner[i].Nr, tal, visMode && visMode->visAlle());
        if (kFaner[i].Nr == TFaneNr::Konjunktur)
            faner[i]->setPrimaerSupplerendeOplysninger(Oplysninger(Db, systemNummer, periode));
    }

    Out.setBundledCallStat(BundledCallStatus::PRE_HENTSTATUSOPLYSNINGER);
    Out.setStatusOplysninger(OpgoerelseBilleder::BilledeStatusoplysninger(Db, systemNummer, kode));
    Out.setBundledCallStat(BundledCallStatus::BUNDLEDCALLSTATUS_OK);
}

// -- The smaller calls ----------------------------------------------------------------------------------------

// A character that XML 1.0 allows in a document; the names of the stores may hold any.
bool XmlTegn(char16_t C)
{
    return C == u'\t' || C == u'\n' || C == u'\r' || (C >= 0x20 && C != 0xFFFE && C != 0xFFFF);
}

QString XmlTekst(const QString &Tekst)
{
    QString result;
    result.reserve(Tekst.size());
    for (const QChar c : Tekst) {
        if (XmlTegn(c.unicode()))
            result.append(c);
    }
    return result;
}

// The district's trade information is for its own users below the farmers, and for the system and national
// administrators.
void KontrollerKreds(const TCall &C, int KredsNr)
{
    const int type = C.User ? C.User->UserType : 0;
    const bool tilladt = type == kSystemAdministrator || type == kLandsadministrator
        || (type > 0 && type < kLandmand && C.User->KredsNr == KredsNr);
    if (!tilladt)
        throw EStandinFault::InvalidState(QString::fromUtf8(kIngenAdgang.Text).arg(KredsNr), kIngenAdgang.Code);
}

QString Beloeb(qint64 Oere)
{
    return QString::number(Kr(Oere), 'f', 2);
}

// The district's properties whose property numbers lie from Fra to Til, each with its result over the
// period, as an XML document.
QString Fagoplysninger(sqlite3 *Db, int KredsNr, const TOpgavePeriode &P, int Fra, int Til)
{
    // The dialog saves the text as a file in UTF-8, so the declaration says so.
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    QXmlStreamWriter w(&xml);
    w.setAutoFormatting(true);
    w.writeStartElement(QStringLiteral("fagoplysninger"));
    w.writeAttribute(QStringLiteral("kredsnr"), QString::number(KredsNr));
    w.writeAttribute(QStringLiteral("fraDato"), QString::number(P.Fra));
    w.writeAttribute(QStringLiteral("tilDato"), QString::number(P.Til));
    TSqlStatement q(Db,
        "SELECT system_nummer, ejendoms_nummer, navn FROM ejendom WHERE kreds_nr = ?1 "
        "AND ejendoms_nummer BETWEEN ?2 AND ?3 ORDER BY ejendoms_nummer");
    q.Bind(1, KredsNr).Bind(2, Fra).Bind(3, Til);
    bool fundet = false;
    while (q.Step()) {
        fundet = true;
        const int systemNummer = int(q.Int(0));
        const TTal tal = Beregn(Db, systemNummer, P);
        w.writeStartElement(QStringLiteral("ejendom"));
        w.writeAttribute(QStringLiteral("ejendomsnummer"), QString::number(q.Int(1)));
        w.writeAttribute(QStringLiteral("systemnummer"), QString::number(systemNummer));
        w.writeTextElement(QStringLiteral("navn"), XmlTekst(q.Text(2)));
        w.writeTextElement(QStringLiteral("driftsindtaegter"), Beloeb(tal.Indtaegter()));
        w.writeTextElement(QStringLiteral("driftsomkostninger"), Beloeb(tal.Omkostninger()));
        w.writeTextElement(QStringLiteral("renter"), Beloeb(tal.Renter()));
        w.writeTextElement(QStringLiteral("aaretsResultat"), Beloeb(tal.Resultat()));
        w.writeTextElement(QStringLiteral("privatforbrug"), Beloeb(tal.Privatforbrug));
        w.writeEndElement();
    }
    w.writeEndElement();
    // A range without properties has nothing to export: the answer is empty.
    return fundet ? xml : QString();
}

// The mark of a statement open in a picture, with its task period and who opened it; false clears it.
void MarkerIBrug(sqlite3 *Db, const TCall &C, int SystemNummer, bool IBrug, int Fra, int Til)
{
    Opgoerelse::CheckEjendom(Db, SystemNummer);
    if (!IBrug) {
        TSqlStatement(Db, "DELETE FROM opgoerelse_i_brug WHERE system_nummer = ?1").Bind(1, SystemNummer).Run();
        return;
    }
    TSqlStatement(Db,
        "INSERT INTO opgoerelse_i_brug (system_nummer, dato_fra, dato_til, bruger_id, tidspunkt, session_id) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6) ON CONFLICT (system_nummer) DO UPDATE SET dato_fra = ?2, dato_til = ?3, "
        "bruger_id = ?4, tidspunkt = ?5, session_id = ?6")
        .Bind(1, SystemNummer)
        .Bind(2, Fra)
        .Bind(3, Til)
        .Bind(4, C.User ? C.User->UserId : QString())
        .Bind(5, Kalender::NuUtc().toString(Qt::ISODate))
        .Bind(6, QString::fromStdString(C.SessionId))
        .Run();
}

// Whether the statement's mark is held by another session of the caller's own user.
bool MaerkeAfSammeBruger(sqlite3 *Db, const TCall &C, int SystemNummer)
{
    TSqlStatement q(Db, "SELECT bruger_id FROM opgoerelse_i_brug WHERE system_nummer = ?1");
    q.Bind(1, SystemNummer);
    return C.User && q.Step() && q.Text(0) == C.User->UserId;
}

// -- The module -----------------------------------------------------------------------------------------------

void RegisterHandlers(TDispatcher &D)
{
    auto &facade = D.Serve<TFacade>();

    // The picture's calculation marks it calculated and runs its controls.
    facade.behandlIndkomstDisponering(
        TAccess::Change(Right::Property("inParam.sysNummer")), [](TCall &C, TFacade::TBehandlIndkomstDisponering &A) {
            const TIn &in = Hovedmodul::Given(A.inParam, "Kaldets inddata");
            auto out = std::make_shared<TOut>();
            C.Server.Db.Transaction([&](sqlite3 *Db) { BehandlIndkomstDisponering(Db, in, *out); });
            A.outParam = out;
        });

    facade.HentTestSkatteberegning(TAccess::Read, [](TCall &, TFacade::THentTestSkatteberegning &A) {
        const QString param = A.param.trimmed();
        if (param.isEmpty())
            throw EStandinFault::InvalidState(QString::fromUtf8(kTomParameter.Text), kTomParameter.Code);
        A.Result = QStringLiteral("Skatteberegning data\r\nParameter: %1\r\nSkatteberegningen har ingen data til "
                                  "parameteren.")
                       .arg(param);
    });

    facade.hentFagoplysninger(TAccess::Read, [](TCall &C, TFacade::THentFagoplysninger &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            KontrollerKreds(C, A.kredsnr);
            Opgoerelse::CheckPeriode(Db, A.fraDato, A.tilDato);
            return Fagoplysninger(Db, A.kredsnr, {A.fraDato, A.tilDato, 0, 0}, A.fraEjendomsnr, A.tilEjendomsnr);
        });
    });

    // Another user's mark stays: his pictures are still open, and he clears the mark himself. A new session of
    // the user who holds it takes it over: the one before lost its connection, and its pictures are this one's.
    facade.markerOpgoerelseIBrug(
        TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TFacade::TMarkerOpgoerelseIBrug &A) {
            if (OpgoerelseBilleder::IBrugIAndenSession(C, A.systemNummer)
                && !(A.iBrug
                    && C.Server.Db.With([&](sqlite3 *Db) { return MaerkeAfSammeBruger(Db, C, A.systemNummer); })))
                return;
            C.Server.Db.Transaction(
                [&](sqlite3 *Db) { MarkerIBrug(Db, C, A.systemNummer, A.iBrug, A.fraDato, A.tilDato); });
        });
}

void CreateSchema(sqlite3 *Db)
{
    for (const char *sql : kSchema)
        TStandinDatabase::Exec(Db, sql);
}

constexpr int kOestergaard = 5001;

// The two items of the cyclical equalisation; Østergård puts 25,000 kroner into the account this year.
void SeedDemo(sqlite3 *Db)
{
    const struct
    {
        int Reference;
        const char *Tekst;
        supplerendeoplysninger::SupplOplType Type;
    } oplysninger[] = {
        {kUdligningRef, "Indskud på konjunkturudligningskonto", supplerendeoplysninger::SupplOplType::SO_HELTAL},
        {kUdligningMaxRef, "Største indskud på konjunkturudligningskonto",
            supplerendeoplysninger::SupplOplType::SO_TYPE_BOOLSK},
    };
    int sortering = 900;
    for (const auto &o : oplysninger) {
        TSqlStatement(Db,
            "INSERT INTO suppl_oplysning (reference_nummer, tekst, type, sortering, billed_kode, dialog_betegnelse, "
            "periodespecifik) VALUES (?1, ?2, ?3, ?4, ?5, ?6, 1)")
            .Bind(1, o.Reference)
            .Bind(2, QString::fromUtf8(o.Tekst))
            .Bind(3, int(o.Type))
            .Bind(4, ++sortering)
            .Bind(5, QString::fromLatin1(kBilledKode))
            .Bind(6, int(supplerendeoplysninger::SupplOplDialogbetegnelse::MED_GENNEMLAESNING))
            .Run();
    }
    const int aar = Hovedmodul::DemoAar();
    TSqlStatement(Db,
        "INSERT INTO suppl_vaerdi (reference_nummer, niveau, kreds_nummer, system_nummer, produktionsgren, sted, "
        "dato_start, dato_slut, tal, ajour_dato, ajour_ini) VALUES (?1, 2, -1, ?2, 0, 0, ?3, ?4, 2500000, ?3, 'DEMO')")
        .Bind(1, kUdligningRef)
        .Bind(2, kOestergaard)
        .Bind(3, aar * 10000 + 101)
        .Bind(4, aar * 10000 + 1231)
        .Run();
}

} // namespace
} // namespace OpgoerelseBillederIndkomst

bool OpgoerelseBilleder::IBrugIAndenSession(TCall &C, int SystemNummer)
{
    const std::string holder = C.Server.Db.With([SystemNummer](sqlite3 *Db) {
        TSqlStatement q(Db, "SELECT session_id FROM opgoerelse_i_brug WHERE system_nummer = ?1");
        q.Bind(1, SystemNummer);
        return q.Step() ? q.Text(0).toStdString() : std::string();
    });
    // The sessions are asked outside the database's lock.
    return !holder.empty() && holder != C.SessionId
        && C.Server.Sessions.State(holder) == TSessionStore::TState::LoggedOn;
}

extern const TStandinModule OpgoerelseBillederIndkomstModule;
const TStandinModule OpgoerelseBillederIndkomstModule
    = {"opgoerelsebillederindkomst", &OpgoerelseBillederIndkomst::RegisterHandlers,
        &OpgoerelseBillederIndkomst::CreateSchema, &OpgoerelseBillederIndkomst::SeedDemo};
