// The invoicing forms of a property (drafts, quotes, invoices, credit notes, orders) with their lines, the
// posting of an invoice through its question-and-answer handshake, the invoice list and the customer
// follow-up. A form and a line are kept whole as the value the client sent (its wire text) beside the
// columns that the lists, the posting and the server's own members read; the server's members (number,
// posted, paid, printed, sent, voucher, stamps and totals) are the columns', whatever the client sends.
// Amounts are kept in øre.

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include <QDate>
#include <QLocale>
#include <QString>

#include <boost/json/parse.hpp>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "StandinRights.h"
#include "interfaces/runtime/JsonWriter.h"
#include "interfaces/runtime/WireCodec.h"
#include "interfaces/runtime/WireOperation.h"
#include "modules/fakturering/Fakturering.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/kasseregistrering/Kasseregistrering.h"
#include "modules/sikkerhed/Sikkerhed.h"

namespace Fakturering {

namespace Blanket {
namespace {

using fakturering::TBlanketLinieState;
using fakturering::TBlanketState;

// The form types and their display texts.
constexpr int kKladde = 0;
constexpr int kTilbud = 1;
constexpr int kFaktura = 2;
constexpr int kKreditnota = 3;
// These numbers are stored in blanket_type, so renumbering them changes what the stored rows mean.
// 4 and 5 have no constant here, but TypeTekst names them and saveBlanket lets them through, since
// it accepts 0 to 6.
constexpr int kOrdre = 6;
// A new line goes this far after the last one, so that lines fit in between.
constexpr qint64 kLoebeNrSkridt = 5000000;
// The handshake's codes: asked by the server, accepted by the user, accepted without further guidance.
constexpr int kSpoerg = 1000;
// Accepts a question for the call that carries it; nothing is stored, so the next posting asks
// again.
constexpr int kAccepteret = 100;
// Counts as accepted like 100, and for the two VAT notices it is also stored per user. For the
// other questions it works exactly as 100 does.
constexpr int kAccepteretFremover = 200;
// The account on which an item may not be invoiced.
constexpr qint64 kIkkeFakturerbarKonto = 799966;

// The text goes into postings, lists, printouts and refusals. A number with no case, such as the
// -1 of an empty TRaekke, gives "Ukendt" rather than an empty text.
QString TypeTekst(int Type)
{
    switch (Type) {
    case kKladde:
        return QStringLiteral("Kladde");
    case kTilbud:
        return QStringLiteral("Tilbud");
    case kFaktura:
        return QStringLiteral("Faktura");
    case kKreditnota:
        return QStringLiteral("Kreditnota");
    case 4:
        return QStringLiteral("Rykker");
    case 5:
        return QStringLiteral("Rentetilskrivning");
    case kOrdre:
        return QStringLiteral("Ordre");
    default:
        return QStringLiteral("Ukendt");
    }
}

// A refusal carries one of these class names beside the object's id, so that the receiver can tell
// whether the id is a form's or a line's.
const QString kBlanketKlasse = QStringLiteral("dk.kov.q27.fakturering.server.BlanketState");
const QString kLinieKlasse = QStringLiteral("dk.kov.q27.fakturering.server.BlanketLinieState");

// The server's refusals of forms, lines and the posting (area 630 of the error texts).
constexpr int kBlanketUkendt = 1630701;
constexpr int kBlanketBogfoert = 1630702;
constexpr int kLinieUkendt = 1630703;
constexpr int kUdenLinier = 1630704;
constexpr int kUdenKunde = 1630705;
constexpr int kKanIkkeBogfoeres = 1630706;
constexpr int kAarLaast = 1630707;
constexpr int kVareUkendt = 1630708;
constexpr int kVareIkkeFakturerbar = 1630709;
constexpr int kUdenType = 1630710;
constexpr int kIkkeOrdre = 1630711;
constexpr int kOrdreLaast = 1630712;
constexpr int kTillaegsvareMangler = 1630713;
constexpr int kIkkeEFaktura = 1630714;
constexpr int kLinieForStor = 1630715;
// The largest amount a posting holds, in øre.
constexpr double kMaksOere = 99999999999;
// The handshake's questions.
constexpr int kSpoergBogfoer = 1630720;
constexpr int kSpoergOphaevTjek = 1630721;
// The sums of the two lists.
constexpr int kSumFakturaliste = 1637040;
// The sums of both lists are sent as the text of a thrown refusal with such a code, not as a
// result; see SumFakturaliste and beregnSumKundeOpfListe.
constexpr int kSumKundeopfoelgning = 1628009;
// A posting on a customer's account that no invoice made.
constexpr int kFejlKontering = 1628005;

// Rounds to the nearest øre instead of cutting off, because kroner in a double are seldom exact:
// 0.29 * 100 comes out just under 29, and a plain cast would give 28.
qint64 Oere(double Beloeb)
{
    return std::llround(Beloeb * 100);
}

// The way back to the kroner that the wire values hold. Sums are made in øre and converted last,
// so that rounding errors of doubles do not pile up.
double Kroner(qint64 Oere)
{
    return double(Oere) / 100;
}

// The amount as a reader sees it in questions and sums, with Danish separators: 123456 øre becomes
// "1.234,56".
QString Kr(qint64 Oere)
{
    return QLocale(QLocale::Danish).toString(Kroner(Oere), 'f', 2);
}

// Builds a refusal that is put in the answer's list, so that one answer can hold several.
// Hovedmodul::Afvisning is instead thrown and ends the handler. The parameters are used twice:
// filled into the text and sent along separately.
generel::InvalidStateState Fejl(
    sqlite3 *Db, int Code, const QString &CName, const QString &ObjectId, const QStringList &Parametre = {})
{
    auto f = std::make_shared<generel::TInvalidStateState>();
    f->setCName(CName);
    f->setObjectID(ObjectId);
    f->setErrorCode(Code);
    f->setErrorText(Hovedmodul::Fejltekst(Db, Code, Parametre));
    f->setAdditionalText(Parametre);
    return f;
}

// The columns of a stored form that the server owns.
constexpr const char *kBlanketKolonner
    = "id, system_nummer, blanket_type, faktura_nr, ordre_nummer, faktura_dato, betales_senest, kunde_nr, konto, "
      "navn, email, efaktura, bogfoert, betalt, udskrevet, sendt, send_by_mail, ordre_laast, overfoert_til, "
      "bilags_nr, udsk_layout, ajour_dato, ajour_ini, noegle, pris_oere, moms_oere, momspligtig_oere, "
      "ejmomspligtig_oere, rabat_oere, vaerdi";

// One row of faktura_blanket as the code below passes it around. It is a copy from the moment of
// reading: after an UPDATE the caller must read the row again to see the new columns, as
// saveBlanket does with FindRaekke.
struct TRaekke
{
    qint64 Id = 0;
    int SystemNummer = 0;
    int Type = -1;
    int FakturaNr = 0;
    int OrdreNummer = 0;
    // Days are held as the number yyyymmdd, so they compare and sort as plain integers; 0 means no
    // date.
    int Dato = 0;
    int BetalesSenest = 0;
    qint64 KundeNr = 0;
    qint64 Konto = -1;
    QString Navn;
    QString Email;
    bool EFaktura = false;
    bool Bogfoert = false;
    bool Betalt = false;
    bool Udskrevet = false;
    bool Sendt = false;
    int SendByMail = 0;
    bool OrdreLaast = false;
    // The row of the form that the order's lines were copied to; 0 while the order has not been
    // transferred.
    qint64 OverfoertTil = 0;
    int BilagsNr = 0;
    QString UdskLayout;
    int AjourDato = 0;
    QString AjourIni;
    qint64 Noegle = 0;
    // The total including VAT. It equals MomspligtigOere + EjMomspligtigOere + MomsOere, since
    // OpdaterTotaler computes them together from the same lines.
    qint64 PrisOere = 0;
    qint64 MomsOere = 0;
    qint64 MomspligtigOere = 0;
    qint64 EjMomspligtigOere = 0;
    qint64 RabatOere = 0;
    // The wire text of the form as it was last saved. Posting, payment marks and locking do not
    // touch it, so those members in it can be out of date; BlanketAf lays the columns over them.
    QString Vaerdi;
};

// Reads by position: index 0 to 29 must follow the order of kBlanketKolonner. A column added in
// the middle of that list shifts every index after it, so a new one is best added at the end of
// both.
TRaekke LaesRaekke(const TSqlStatement &Q)
{
    TRaekke r;
    r.Id = Q.Int(0);
    r.SystemNummer = int(Q.Int(1));
    r.Type = int(Q.Int(2));
    r.FakturaNr = int(Q.Int(3));
    r.OrdreNummer = int(Q.Int(4));
    r.Dato = int(Q.Int(5));
    r.BetalesSenest = int(Q.Int(6));
    r.KundeNr = Q.Int(7);
    r.Konto = Q.Int(8);
    r.Navn = Q.Text(9);
    r.Email = Q.Text(10);
    r.EFaktura = Q.Int(11) != 0;
    r.Bogfoert = Q.Int(12) != 0;
    r.Betalt = Q.Int(13) != 0;
    r.Udskrevet = Q.Int(14) != 0;
    r.Sendt = Q.Int(15) != 0;
    r.SendByMail = int(Q.Int(16));
    r.OrdreLaast = Q.Int(17) != 0;
    r.OverfoertTil = Q.Int(18);
    r.BilagsNr = int(Q.Int(19));
    r.UdskLayout = Q.Text(20);
    r.AjourDato = int(Q.Int(21));
    r.AjourIni = Q.Text(22);
    r.Noegle = Q.Int(23);
    r.PrisOere = Q.Int(24);
    r.MomsOere = Q.Int(25);
    r.MomspligtigOere = Q.Int(26);
    r.EjMomspligtigOere = Q.Int(27);
    r.RabatOere = Q.Int(28);
    r.Vaerdi = Q.Text(29);
    return r;
}

// Finds a form of any property. Use it for a row that has already been tied to its property, or
// whose right has been judged another way; ids from a call that names a property go through
// FindBlanket.
std::optional<TRaekke> FindRaekke(sqlite3 *Db, qint64 Id)
{
    TSqlStatement q(Db, std::string("SELECT ") + kBlanketKolonner + " FROM faktura_blanket WHERE id = ?1");
    q.Bind(1, Id);
    if (!q.Step())
        return std::nullopt;
    return LaesRaekke(q);
}

// The stored form of the property that an id names.
std::optional<TRaekke> FindBlanket(sqlite3 *Db, int SysNr, const QString &Id)
{
    // Row 0 stands for an id that names no row; AUTOINCREMENT hands out ids from 1, so no stored
    // form has it.
    const qint64 row = Hovedmodul::RowOfId(Id);
    if (row == 0)
        return std::nullopt;
    std::optional<TRaekke> r = FindRaekke(Db, row);
    // A form of another property is answered as not found, so the caller refuses it as unknown and
    // does not reveal that it exists.
    if (!r || r->SystemNummer != SysNr)
        return std::nullopt;
    return r;
}

// The form as the client reads it: the value it sent, with the server's members.
fakturering::BlanketState BlanketAf(const TRaekke &R)
{
    // The decoded value is the base and the columns are written over it, in that order. The
    // invoice number, the posted and paid marks, the voucher and the like are updated in the
    // columns alone, so a setter left out here would show the client what the stored text said at
    // the last save.
    auto b = AfWireTekst<TBlanketState>(R.Vaerdi);
    b->setId(Hovedmodul::IdOfRow(R.Id));
    b->setBlanketType(R.Type);
    b->setFakturaNr(R.FakturaNr);
    b->setOrdreNummer(R.OrdreNummer);
    b->setFakturaDato(R.Dato);
    b->setBetalesSenestDato(R.BetalesSenest);
    b->setBogfoert(R.Bogfoert);
    b->setBetalt(R.Betalt);
    b->setUdskrevet(R.Udskrevet);
    b->setSendt(R.Sendt);
    b->setSendByMail(R.SendByMail);
    b->setOrdreLaast(R.OrdreLaast);
    // An order not yet transferred gets an empty id, rather than the id of row 0.
    b->setOrdreFakturaID(R.OverfoertTil > 0 ? Hovedmodul::IdOfRow(R.OverfoertTil) : QString());
    b->setBilagsNr(R.BilagsNr);
    b->setUdskLayoutIdx(R.UdskLayout);
    b->setAjourDato(R.AjourDato);
    b->setAjourIni(R.AjourIni);
    // The status text is derived at each reading and not stored. Posted takes precedence over
    // locked when both are set.
    b->setStatus(R.Bogfoert ? QStringLiteral("Bogført") : R.OrdreLaast ? QStringLiteral("Låst") : QString());
    return b;
}

// One higher than the highest key of all properties. Each save and each posting takes a new one,
// which moves the form to the head of the list. The aggregate gives a row even for an empty table,
// so the first key is 1.
qint64 NaesteNoegle(sqlite3 *Db)
{
    TSqlStatement q(Db, "SELECT coalesce(max(noegle), 0) + 1 FROM faktura_blanket");
    q.Step();
    return q.Int(0);
}

// Packs the two account parts into one number: basic account 1234 with sub-account 5 becomes
// 123405, which / 100 and % 100 split again. That holds while the sub-account stays within 0 to
// 99. Without a basic account the form has -1, and Afvisninger then stops its posting.
qint64 FormKonto(const TBlanketState &B)
{
    if (B.kontoGrund() <= 0)
        return -1;
    return qint64(B.kontoGrund()) * 100 + B.kontoSpec();
}

// Stores the value sent as a new form or over the stored one (Row), keeping the server's members of a
// stored form. Answers the form's row.
qint64 SkrivBlanket(
    sqlite3 *Db, int SysNr, const TBlanketState &Sendt, std::optional<qint64> Row, int Idag, const QString &Ini)
{
    // Works on a copy, because the id and the status are blanked before the value is stored: both
    // come from the row at each reading, and a stored copy could contradict it.
    auto b = std::make_shared<TBlanketState>(Sendt);
    b->setId(QString());
    b->setStatus(QString());
    // Both statements number their parameters alike, so one chain of binds serves them. The UPDATE
    // names neither the invoice number, the marks, the voucher nor the totals, which is how a save
    // leaves them alone whatever the client sent. An order number of 0 keeps the stored one.
    TSqlStatement q(Db,
        Row ? "UPDATE faktura_blanket SET blanket_type = ?2, ordre_nummer = CASE WHEN ?3 > 0 THEN ?3 ELSE "
              "ordre_nummer END, faktura_dato = ?4, betales_senest = ?5, kunde_nr = ?6, konto = ?7, navn = ?8, "
              "email = ?9, efaktura = ?10, udsk_layout = ?11, ajour_dato = ?12, ajour_ini = ?13, noegle = ?14, "
              "vaerdi = ?15 WHERE id = ?1"
            : "INSERT INTO faktura_blanket (system_nummer, blanket_type, ordre_nummer, faktura_dato, betales_senest, "
              "kunde_nr, konto, navn, email, efaktura, udsk_layout, ajour_dato, ajour_ini, noegle, vaerdi) "
              "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15)");
    // The first parameter differs in meaning: the form's row for an UPDATE, the property for an
    // INSERT. An UPDATE therefore cannot move a form to another property. The next key is read
    // before the statement runs.
    q.Bind(1, Row ? *Row : qint64(SysNr))
        .Bind(2, b->blanketType())
        .Bind(3, b->ordreNummer())
        .Bind(4, b->fakturaDato())
        .Bind(5, b->betalesSenestDato())
        .Bind(6, b->kundeNr())
        .Bind(7, FormKonto(*b))
        .Bind(8, b->navn())
        .Bind(9, b->emailAdresse1())
        .Bind(10, b->AnvendeFaktura() ? 1 : 0)
        .Bind(11, b->udskLayoutIdx())
        .Bind(12, Idag)
        .Bind(13, Ini)
        .Bind(14, NaesteNoegle(Db))
        .Bind(15, WireTekst(b));
    q.Run();
    return Row ? *Row : sqlite3_last_insert_rowid(Db);
}

// The next order number of the property for a new order.
int NaesteOrdreNummer(sqlite3 *Db, int SysNr)
{
    // Looks at every form of the property, whatever its type, since other types can carry an order
    // number too. The first order of a property gets 1.
    TSqlStatement q(Db, "SELECT coalesce(max(ordre_nummer), 0) + 1 FROM faktura_blanket WHERE system_nummer = ?1");
    q.Bind(1, SysNr);
    q.Step();
    return int(q.Int(0));
}

// --- Lines

struct TVareKonto
{
    qint64 Konto = -1;
    bool Findes = false;
};

// Finds the account by the item's stored value. For an unknown item the account is -1; SkrivLinie
// stores that on the line, so such a line can be saved, but Afvisninger refuses to post it.
TVareKonto VareKonto(sqlite3 *Db, int SysNr, const QString &VareNr)
{
    TSqlStatement q(Db, "SELECT vaerdi FROM faktura_vare WHERE system_nummer = ?1 AND vare_nr = ?2");
    // The item number is compared without surrounding blanks, so " 12 " on a line finds item "12".
    q.Bind(1, SysNr).Bind(2, VareNr.trimmed());
    if (!q.Step())
        return {};
    const fakturering::VareState v = VareAfTekst(q.Text(0));
    return {qint64(v->kontoGrund()) * 100 + v->kontoSpec(), true};
}

// Whether every amount of the line (its price, its totals with and without VAT) fits in a posting.
bool LinienKanBogfoeres(const TBlanketLinieState &L)
{
    // Computes upper estimates: a surcharge or VAT rate below 0 counts as 0, and so does a
    // positive discount, while a discount of -10 percent raises the price by a factor 1.1. With
    // percentages up to 100, excl and ialt are thus no smaller than what BeregnLinie arrives at.
    const double salg = L.antal() * L.salgsPris() * 100;
    const double excl = salg * (1 + std::max(0.0, L.tillaegPct()) / 100) * (1 + std::max(0.0, -L.rabatPct()) / 100);
    const double ialt = excl * (1 + std::max(0.0, L.momsSats()) / 100);
    // Must run before BeregnLinie, whose llround has no defined result for a number too large for
    // it. isfinite comes first to catch infinity and NaN, as a comparison with NaN is false. For
    // example 1000 pieces at 2,000,000 kroner make 200,000,000,000 øre and are refused.
    for (const double oere : {L.salgsPris() * 100, salg, excl, ialt}) {
        if (!std::isfinite(oere) || std::abs(oere) > kMaksOere)
            return false;
    }
    return true;
}

// The line's totals: the price times the quantity, less the discount, plus the surcharge; the VAT on
// what is left.
void BeregnLinie(TBlanketLinieState &L)
{
    // Each step is rounded to whole øre before the next one uses it, so that the parts shown add
    // up exactly. For 3 pieces at 99.95 with 10 percent discount, 5 percent surcharge and 25
    // percent VAT: salg 29985, rabat 2999, tillaeg 1349, excl 28335, moms 7084, in all 35419 øre
    // or 354.19 kroner.
    const qint64 salg = std::llround(L.antal() * L.salgsPris() * 100);
    const qint64 rabat = std::llround(double(salg) * L.rabatPct() / 100);
    // The surcharge is taken of the price after the discount; in the example above that is 5
    // percent of 26986, not of 29985.
    const qint64 tillaeg = std::llround(double(salg - rabat) * L.tillaegPct() / 100);
    const qint64 excl = salg - rabat + tillaeg;
    const qint64 moms = std::llround(double(excl) * L.momsSats() / 100);
    // Overwrites whatever totals the client sent, so the stored line agrees with its quantity,
    // price and percentages.
    L.setBSalgsPrisIalt(Kroner(salg));
    L.setBRabatIalt(Kroner(rabat));
    L.setBPrisIaltExclMoms(Kroner(excl));
    L.setMomsbeloeb(Kroner(moms));
    L.setBPrisIaltInclMoms(Kroner(excl + moms));
}

// The form's exchange rate as it stands (kroner per 100 of the currency); 0 for a form not found.
double BlanketKurs(sqlite3 *Db, qint64 Blanket)
{
    // Decodes the whole stored form to get at one member, which is why Linier fetches the rate
    // once before its loop and not for each line.
    const std::optional<TRaekke> r = FindRaekke(Db, Blanket);
    return r ? BlanketAf(*r)->valutakursIndtast() : 0;
}

// The line as read, its prices converted at the form's rate as it stands: the price and the price times the
// quantity less the discount (the surcharge takes no part), divided by the rate and times 100, not rounded;
// both 0 while the form has no rate.
fakturering::BlanketLinieState Linie(const TSqlStatement &Q, double Kurs)
{
    // Expects the columns id, blanket, loebe_nr, vaerdi in that order, so every SELECT that feeds
    // it must list them so. Id, form and line number come from the columns: SkrivLinie blanks the
    // two ids in the stored text, and renummererBlanket changes the number in the column alone.
    auto l = AfWireTekst<TBlanketLinieState>(Q.Text(3));
    l->setId(Hovedmodul::IdOfRow(Q.Int(0)));
    l->setBlanketId(Hovedmodul::IdOfRow(Q.Int(1)));
    l->setLoebeNr(Q.Int(2));
    const bool kurs = Kurs != 0 && std::isfinite(Kurs);
    // At a rate of 745 a price of 1490 kroner becomes 1490 / 745 * 100 = 200 of the currency.
    l->setOmrSalgspris(kurs ? l->salgsPris() / Kurs * 100 : 0);
    l->setOmrSalgsprisIalt(kurs ? (l->bSalgsPrisIalt() - l->bRabatIalt()) / Kurs * 100 : 0);
    return l;
}

// Reads all lines into memory before it returns, so callers can insert or update lines while they
// go through the result. The id settles the order of lines that share a number, which keeps
// repeated readings alike.
fakturering::BlanketLinieStateArray Linier(sqlite3 *Db, qint64 Blanket)
{
    const double kurs = BlanketKurs(Db, Blanket);
    TSqlStatement q(
        Db, "SELECT id, blanket, loebe_nr, vaerdi FROM faktura_linie WHERE blanket = ?1 ORDER BY loebe_nr, id");
    q.Bind(1, Blanket);
    fakturering::BlanketLinieStateArray linier;
    while (q.Step())
        linier.append(Linie(q, kurs));
    return linier;
}

// The form's totals from its lines, stored on the form.
void OpdaterTotaler(sqlite3 *Db, qint64 Blanket)
{
    // Must run after every change of a form's lines, since the list, the posting's question and
    // the printout read these columns and not the lines. With one line of 10000 øre plus 2500 VAT
    // and one of 4000 without, the form gets 16500, 2500, 10000 and 4000. The coalesce gives 0,
    // not null, when the last line is gone.
    TSqlStatement(Db,
        "UPDATE faktura_blanket SET (pris_oere, moms_oere, momspligtig_oere, ejmomspligtig_oere, rabat_oere) = "
        "(SELECT coalesce(sum(excl_oere + moms_oere), 0), coalesce(sum(moms_oere), 0), "
        "coalesce(sum(CASE WHEN moms_oere <> 0 THEN excl_oere ELSE 0 END), 0), "
        "coalesce(sum(CASE WHEN moms_oere = 0 THEN excl_oere ELSE 0 END), 0), coalesce(sum(rabat_oere), 0) "
        "FROM faktura_linie WHERE blanket = ?1) WHERE id = ?1")
        .Bind(1, Blanket)
        .Run();
}

// Stores the line (new when Row is empty) on the form, with its totals computed; answers its row.
qint64 SkrivLinie(sqlite3 *Db, int SysNr, qint64 Blanket, const TBlanketLinieState &Sendt, std::optional<qint64> Row,
    int Idag, const QString &Ini)
{
    // Shared by the saving of a line, the copying of lines, the surcharge and the demo data. It
    // does not check the size of the amounts or whether the form is open; that is the caller's to
    // do first.
    auto l = std::make_shared<TBlanketLinieState>(Sendt);
    BeregnLinie(*l);
    // A line number of 0 or less asks for a place at the end: the first line gets 5000000, the
    // next 10000000. A client can then place a line between them by sending, say, 7500000.
    if (l->loebeNr() <= 0) {
        TSqlStatement q(Db, "SELECT coalesce(max(loebe_nr), 0) FROM faktura_linie WHERE blanket = ?1");
        q.Bind(1, Blanket);
        q.Step();
        l->setLoebeNr(q.Int(0) + kLoebeNrSkridt);
    }
    l->setAjourDato(Idag);
    l->setAjourIni(Ini);
    const qint64 loebeNr = l->loebeNr();
    l->setId(QString());
    l->setBlanketId(QString());
    TSqlStatement q(Db,
        Row ? "UPDATE faktura_linie SET loebe_nr = ?2, konto = ?3, excl_oere = ?4, moms_oere = ?5, rabat_oere = ?6, "
              "vaerdi = ?7 WHERE id = ?1"
            : "INSERT INTO faktura_linie (blanket, loebe_nr, konto, excl_oere, moms_oere, rabat_oere, vaerdi, "
              "system_nummer) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
    // The first parameter is the line's own row for an UPDATE and the form's for an INSERT, so an
    // UPDATE does not move the line. The account is looked up now and stored: if the item later
    // changes account, the line keeps the old one until it is saved again.
    q.Bind(1, Row ? *Row : Blanket)
        .Bind(2, loebeNr)
        .Bind(3, VareKonto(Db, SysNr, l->vareNr()).Konto)
        .Bind(4, Oere(l->bPrisIaltExclMoms()))
        .Bind(5, Oere(l->momsbeloeb()))
        .Bind(6, Oere(l->bRabatIalt()))
        .Bind(7, WireTekst(l));
    // The UPDATE has no eighth parameter, so the property is bound for the INSERT alone.
    if (!Row)
        q.Bind(8, SysNr);
    q.Run();
    // Placed after the line is stored, so that the sums include it. It runs an UPDATE, which
    // leaves the rowid that SQLite remembers from the INSERT unchanged for the return below.
    OpdaterTotaler(Db, Blanket);
    return Row ? *Row : sqlite3_last_insert_rowid(Db);
}

// The row must exist, as the result of the step is not looked at. It is called with the row that
// SkrivLinie has just answered.
fakturering::BlanketLinieState LaesLinie(sqlite3 *Db, qint64 Row)
{
    TSqlStatement q(Db, "SELECT id, blanket, loebe_nr, vaerdi FROM faktura_linie WHERE id = ?1");
    q.Bind(1, Row);
    q.Step();
    return Linie(q, BlanketKurs(Db, q.Int(1)));
}

// --- The posting

// The due date by the form's terms: net days from the invoice date, or from the end of its month.
int BetalesSenest(const TBlanketState &B, int Dato)
{
    // An invalid day is given back as it came, so a form without a date does not get an invented
    // due date.
    QDate d = Hovedmodul::AfDato(Dato);
    if (!d.isValid())
        return Dato;
    // Type 2 counts from the last day of the month: 10 March with 30 days runs from 31 March to 30
    // April. Type 1 counts from the invoice date: 15 January with 14 days gives 29 January. For
    // any other type the due date is the invoice date itself.
    if (B.betbetingType() == 2)
        d = QDate(d.year(), d.month(), d.daysInMonth());
    // A negative number of days counts as 0, so the due date never falls before the day it is
    // counted from.
    if (B.betbetingType() == 1 || B.betbetingType() == 2)
        d = d.addDays(std::max(0, B.betbetingDage()));
    return Hovedmodul::Dato(d);
}

// Whether a state of the cash book's periods (checked, checked and reconciled, checked in the statement)
// covers the day.
bool ITjekketPeriode(sqlite3 *Db, int SysNr, int Dato)
{
    // Both ends of a period belong to it. Bogfoer repeats this condition in its DELETE; the two
    // must stay alike, or the user would be asked about other periods than those that are opened.
    TSqlStatement q(Db,
        "SELECT 1 FROM kasse_periodetilstand WHERE system_nummer = ?1 AND fra_dato <= ?2 AND til_dato >= ?2 "
        "AND tilstand IN ('T', 'B', 'O')");
    q.Bind(1, SysNr).Bind(2, Dato);
    return q.Step();
}

// Gives 0 for a setting that is not there, so callers can't tell an absent setting from a stored 0
// and treat both as not set.
int TalOpsaetning(sqlite3 *Db, int SysNr, const char *Noegle)
{
    TSqlStatement q(Db, "SELECT vaerdi FROM ejendom_tal_konfiguration WHERE system_nummer = ?1 AND noegle = ?2");
    q.Bind(1, SysNr).Bind(2, QString::fromLatin1(Noegle));
    return q.Step() ? int(q.Int(0)) : 0;
}

// The invoice's number: the one set for the next invoice (from its date, when one is set), which is then
// used up, else the property's last + 1.
int NytFakturaNr(sqlite3 *Db, int SysNr, int Dato)
{
    // With 5000 set from 20250101, an invoice dated 20241230 takes the property's last number + 1
    // and leaves the setting in place, while one dated 20250102 takes 5000. Both settings are then
    // deleted, so the number is handed out once and the series goes on from the highest number in
    // use.
    const int nyt = TalOpsaetning(Db, SysNr, "FAKTURA_NYT_NUMMER");
    const int fra = TalOpsaetning(Db, SysNr, "FAKTURA_NYT_NUMMER_DATO");
    if (nyt > 0 && (fra <= 0 || fra <= Dato)) {
        TSqlStatement(Db,
            "DELETE FROM ejendom_tal_konfiguration WHERE system_nummer = ?1 AND noegle IN ('FAKTURA_NYT_NUMMER', "
            "'FAKTURA_NYT_NUMMER_DATO')")
            .Bind(1, SysNr)
            .Run();
        return nyt;
    }
    // Invoices and credit notes share this series. Forms not yet posted hold 0 and do not affect
    // the maximum, and a property's first form gets 1.
    TSqlStatement q(Db, "SELECT coalesce(max(faktura_nr), 0) + 1 FROM faktura_blanket WHERE system_nummer = ?1");
    q.Bind(1, SysNr);
    q.Step();
    return int(q.Int(0));
}

// The voucher after the property's highest, whatever year or register its postings are of: no other posting
// shares it.
int NaesteBilag(sqlite3 *Db, int SysNr)
{
    // Either inner maximum is null when its table has no postings for the property; the outer max
    // passes over nulls, and the coalesce turns two nulls into 0, so the first voucher is 1.
    TSqlStatement q(Db,
        "SELECT coalesce(max(b), 0) + 1 FROM (SELECT max(bilag) AS b FROM eksternpostering WHERE system_nummer = ?1 "
        "UNION ALL SELECT max(bilag) FROM postering WHERE system_nummer = ?1)");
    q.Bind(1, SysNr);
    q.Step();
    return int(q.Int(0));
}

// Writes one posting to the cash book's table. The pair 'FA' and the invoice number in idfelt1 and
// idfelt2 is what Rester and the follow-up later match to tell which form a posting belongs to, so
// a change of it here must be made there too.
void Postering(sqlite3 *Db, int SysNr, int Dato, int Bilag, qint64 Konto, const QString &Tekst, qint64 BelobOere,
    qint64 MomsOere, int FakturaNr, const QString &Ini)
{
    // INSERT from a SELECT with an aggregate, so the next running number of the day is found and
    // used in one statement. The aggregate yields a row even on a day without postings, and the
    // number is then 1. The text is cut to 40 characters, and the VAT code is 2 when the posting
    // has VAT, else 0.
    TSqlStatement(Db,
        "INSERT INTO eksternpostering (system_nummer, posterings_dato, posterings_type, indberetter_kode, "
        "posteringsundertype, loebenummer, bilag, konto, tekst, belob_oere, belob_moms_oere, kode_moms, "
        "kode_betalingsart, idfelt1, idfelt2, ajour_dato, ajour_ini) "
        "SELECT ?1, ?2, 'E', ' ', '', coalesce(max(loebenummer), 0) + 1, ?3, ?4, ?5, ?6, ?7, ?8, 0, 'FA', ?9, ?10, ?11 "
        "FROM eksternpostering WHERE system_nummer = ?1 AND posterings_dato = ?2 AND posterings_type = 'E' "
        "AND indberetter_kode = ' ' AND posteringsundertype = ''")
        .Bind(1, SysNr)
        .Bind(2, Dato)
        .Bind(3, Bilag)
        .Bind(4, Konto)
        .Bind(5, Tekst.left(40))
        .Bind(6, BelobOere)
        .Bind(7, MomsOere)
        .Bind(8, MomsOere != 0 ? 2 : 0)
        .Bind(9, FakturaNr)
        .Bind(10, Hovedmodul::Today())
        .Bind(11, Ini)
        .Run();
}

// What stops the posting of the form; empty when nothing does.
generel::InvalidStateStates Afvisninger(sqlite3 *Db, const TRaekke &R, const TBlanketState &B, int Dato)
{
    // Gathers every reason before it answers, so the user can put them right in one go. Nothing is
    // written here, which lets Bogfoer run it again at each step of the handshake.
    generel::InvalidStateStates fejl;
    const QString id = Hovedmodul::IdOfRow(R.Id);
    if (R.Bogfoert)
        fejl.append(Fejl(Db, kBlanketBogfoert, kBlanketKlasse, id));
    // A draft, an invoice and a credit note can be posted; a quote, an order, a reminder or an
    // interest form is refused with its type named.
    if (R.Type != kKladde && R.Type != kFaktura && R.Type != kKreditnota)
        fejl.append(Fejl(Db, kKanIkkeBogfoeres, kBlanketKlasse, id, {TypeTekst(R.Type)}));
    // Both are needed: the number ties the form to the customer, and the account takes the posting
    // that balances the lines.
    if (B.kundeNr() <= 0 || R.Konto <= 0)
        fejl.append(Fejl(Db, kUdenKunde, kBlanketKlasse, id));
    // The invoice date must lie in a known accounting year that isn't locked; no year found and a
    // locked year give the same refusal.
    Kasseregistrering::TRegnskabsaar aar;
    if (!Kasseregistrering::FindRegnskabsaar(Db, R.SystemNummer, Dato, aar) || aar.Laast)
        fejl.append(Fejl(Db, kAarLaast, kBlanketKlasse, id, {QString::number(Dato)}));
    TSqlStatement linier(Db, "SELECT id, konto, vaerdi FROM faktura_linie WHERE blanket = ?1 ORDER BY loebe_nr");
    linier.Bind(1, R.Id);
    int antal = 0;
    while (linier.Step()) {
        ++antal;
        const auto l = AfWireTekst<TBlanketLinieState>(linier.Text(2));
        const QString linieId = Hovedmodul::IdOfRow(linier.Int(0));
        // Judges by the account stored when the line was saved, not by the item as it is now. A
        // line saved before its item was created therefore keeps -1 and stays refused until it is
        // saved again.
        if (linier.Int(1) < 0)
            fejl.append(Fejl(Db, kVareUkendt, kLinieKlasse, linieId, {l->vareNr()}));
        else if (linier.Int(1) == kIkkeFakturerbarKonto)
            fejl.append(Fejl(Db, kVareIkkeFakturerbar, kLinieKlasse, linieId, {l->vareNr()}));
    }
    if (antal == 0)
        fejl.append(Fejl(Db, kUdenLinier, kBlanketKlasse, id));
    return fejl;
}

// Whether the lines' delivery dates fall in more than one month.
bool FlereMaaneder(sqlite3 *Db, qint64 Blanket)
{
    // Division by 100 takes the day off yyyymmdd: 20240131 and 20240201 become 202401 and 202402
    // and count as two months, though they are a day apart.
    int foerste = 0;
    TSqlStatement q(Db, "SELECT vaerdi FROM faktura_linie WHERE blanket = ?1");
    q.Bind(1, Blanket);
    while (q.Step()) {
        const int dato = AfWireTekst<TBlanketLinieState>(q.Text(0))->leveringsDato();
        // Lines without a delivery date have no say; a form where none has one answers false.
        if (dato <= 0)
            continue;
        if (foerste == 0)
            foerste = dato / 100;
        else if (dato / 100 != foerste)
            return true;
    }
    return false;
}

// Any other code counts as unanswered, 1000 included: a client that sends the question's own code
// back is asked again.
bool Accepteret(int Kode)
{
    return Kode == kAccepteret || Kode == kAccepteretFremover;
}

// Declared ahead because AfregnKreditnota uses it before its definition further down.
std::map<qint64, qint64> Rester(sqlite3 *Db, int SysNr, const std::vector<TRaekke> &Rows);

// What a form is once posted: a draft is an invoice, or a credit note when its lines total less than nothing.
int BogfoertType(const TRaekke &R)
{
    // Only a draft is judged by its total. A draft of exactly 0 becomes an invoice, and a form
    // already marked as a credit note stays one whatever its total.
    if (R.Type == kKreditnota || (R.Type == kKladde && R.PrisOere < 0))
        return kKreditnota;
    return kFaktura;
}

// A credit note posted from a draft cancels the customer's newest open invoice whose rest it equals: both are
// then paid, so that the invoice leaves nothing to pay, as the customer's balance has it.
void AfregnKreditnota(sqlite3 *Db, const TRaekke &Kreditnota)
{
    // Kreditnota is the row as it was read before the posting, a draft with a total below 0.
    // Candidates are the customer's posted, unpaid invoices on the same account. The credit note
    // itself has type 3 by now and so is not among them.
    TSqlStatement q(Db,
        std::string("SELECT ") + kBlanketKolonner
            + " FROM faktura_blanket WHERE system_nummer = ?1 AND kunde_nr = ?2 AND konto = ?3 AND bogfoert = 1 AND "
              "betalt = 0 AND blanket_type = ?4 ORDER BY faktura_dato DESC, id DESC");
    q.Bind(1, Kreditnota.SystemNummer).Bind(2, Kreditnota.KundeNr).Bind(3, Kreditnota.Konto).Bind(4, kFaktura);
    std::vector<TRaekke> fakturaer;
    while (q.Step())
        fakturaer.push_back(LaesRaekke(q));
    const std::map<qint64, qint64> rester = Rester(Db, Kreditnota.SystemNummer, fakturaer);
    for (const TRaekke &f : fakturaer) {
        const auto rest = rester.find(f.Id);
        // The rest must match to the øre. A credit note of -12500 settles an invoice with 12500
        // left, whether that is its whole amount or what a part payment has left of it. With no
        // match both forms stay open.
        if (rest == rester.end() || rest->second != -Kreditnota.PrisOere)
            continue;
        TSqlStatement(Db, "UPDATE faktura_blanket SET betalt = 1 WHERE id IN (?1, ?2)")
            .Bind(1, f.Id)
            .Bind(2, Kreditnota.Id)
            .Run();
        // Stops at the first match, so that one credit note does not settle two invoices of the
        // same amount.
        return;
    }
}

// Numbers the form and writes its postings: each line on its item's account, the whole on the customer's
// account, all with the reference "FA" and the number, so that they sum to 0. A credit note turns the
// signs.
void SkrivBogfoering(sqlite3 *Db, const TRaekke &R, int Dato, const QString &Ini)
{
    // Both numbers are found before anything is written, and the lines and the customer's posting
    // share the one voucher.
    const int nr = NytFakturaNr(Db, R.SystemNummer, Dato);
    const int bilag = NaesteBilag(Db, R.SystemNummer);
    // As in the cash book, income is positive: an invoice's lines go on positive, the customer's debt negative.
    const int fortegn = R.Type == kKreditnota ? -1 : 1;
    // The type may turn from draft to credit note here, but the sign above follows the stored type
    // on purpose: such a draft already has negative amounts, and turning them once more would post
    // it as a debt. A form stored as a credit note has its amounts turned.
    const int type = BogfoertType(R);
    const QString tekst = QStringLiteral("%1 %2 %3").arg(TypeTekst(type)).arg(nr).arg(R.Navn);
    qint64 ialt = 0;
    TSqlStatement linier(
        Db, "SELECT konto, excl_oere, moms_oere FROM faktura_linie WHERE blanket = ?1 ORDER BY loebe_nr, id");
    linier.Bind(1, R.Id);
    while (linier.Step()) {
        // The posting is the amount with VAT; the VAT is passed along beside it. Lines of 10000 +
        // 2500 and 4000 + 0 give postings of 12500 and 4000 on the items' accounts, and -16500 on
        // the customer's.
        const qint64 belob = linier.Int(1) + linier.Int(2);
        ialt += belob;
        Postering(
            Db, R.SystemNummer, Dato, bilag, linier.Int(0), tekst, fortegn * belob, fortegn * linier.Int(2), nr, Ini);
    }
    // Takes the sum of what was posted and not the form's stored total, so the voucher balances by
    // construction.
    Postering(Db, R.SystemNummer, Dato, bilag, R.Konto, tekst, -fortegn * ialt, 0, nr, Ini);
    // The date is written back because a form without one is posted on the day itself. A due date
    // already on the form stands; otherwise it is computed from the terms in the stored value. The
    // new key moves the form to the head of the list. The stored text is left as it was.
    TSqlStatement(Db,
        "UPDATE faktura_blanket SET faktura_nr = ?2, bogfoert = 1, bilags_nr = ?3, faktura_dato = ?4, "
        "betales_senest = ?5, noegle = ?6, ajour_dato = ?7, ajour_ini = ?8, blanket_type = ?9 WHERE id = ?1")
        .Bind(1, R.Id)
        .Bind(2, nr)
        .Bind(3, bilag)
        .Bind(4, Dato)
        .Bind(5, R.BetalesSenest > 0 ? R.BetalesSenest : BetalesSenest(*AfWireTekst<TBlanketState>(R.Vaerdi), Dato))
        .Bind(6, NaesteNoegle(Db))
        .Bind(7, Hovedmodul::Today())
        .Bind(8, Ini)
        .Bind(9, type)
        .Run();
    // Runs last, because Rester needs the postings in place. A form that was saved as a credit
    // note from the start is not matched with an invoice here.
    if (R.Type == kKladde && type == kKreditnota)
        AfregnKreditnota(Db, R);
}

// One step of the handshake: the refusals, else the first question not yet accepted, else the posting.
void Bogfoer(sqlite3 *Db, const TCall &C, TFacade::TBogfoer &A)
{
    // A copy of the control values goes into the answer, and the codes set below are set on it.
    // The client changes 1000 to 100 or 200 and calls again with the rest unchanged, so the state
    // of the handshake lives in the call and not on the server.
    auto kontrol = std::make_shared<fakturering::TBogfoerControlParamState>(
        Hovedmodul::Given(A.kontrol, "Bogføringskontrollen"));
    A.kontrol = kontrol;
    const std::optional<TRaekke> r = FindBlanket(Db, A.sysNr, A.blanketId);
    if (!r) {
        A.afvist.append(Fejl(Db, kBlanketUkendt, kBlanketKlasse, A.blanketId));
        return;
    }
    const fakturering::BlanketState b = BlanketAf(*r);
    const int idag = Hovedmodul::Today();
    // A form without a date is posted today. The same day is used for the year check, the notices,
    // the period check and the posting.
    const int dato = r->Dato > 0 ? r->Dato : idag;
    // Judged anew at each call, since the form, its lines or the year may have changed while the
    // user was answering.
    A.afvist = Afvisninger(Db, *r, *b, dato);
    if (!A.afvist.isEmpty())
        return;
    const auto spoerg = [&](int Code, const QStringList &Parametre) {
        A.spoergsmaal.append(Fejl(Db, Code, kBlanketKlasse, A.blanketId, Parametre));
    };
    // The first call comes with nothing accepted: it sets 1000, adds the question with type, name
    // and amount, and ends without posting. A call that brings every needed acceptance goes
    // straight through to the posting.
    if (!Accepteret(kontrol->AccStartBogfoer())) {
        kontrol->setAccStartBogfoer(kSpoerg);
        spoerg(kSpoergBogfoer, {TypeTekst(r->Type).toLower(), r->Navn, Kr(r->PrisOere)});
        return;
    }
    const QString bruger = Hovedmodul::Initialer(C);
    // Does two things: stores the user's "not again" when the answer is 200, then tells whether
    // one is on record, from this call or an earlier one. INSERT OR IGNORE makes a repeated 200
    // harmless.
    const auto fravalgt = [&](const char *Vejledning, int Svar) {
        if (Svar == kAccepteretFremover)
            TSqlStatement(
                Db, "INSERT OR IGNORE INTO faktura_momsvejledning_fravalgt (bruger, vejledning) VALUES (?1, ?2)")
                .Bind(1, bruger)
                .Bind(2, QString::fromLatin1(Vejledning))
                .Run();
        TSqlStatement q(Db, "SELECT 1 FROM faktura_momsvejledning_fravalgt WHERE bruger = ?1 AND vejledning = ?2");
        q.Bind(1, bruger).Bind(2, QString::fromLatin1(Vejledning));
        return q.Step();
    };
    // An answer of 200 is remembered whichever call carries it.
    const bool udenSamlefaktura = fravalgt("SAMLEFAKTURA", kontrol->AccSamleFaktura());
    // Both look-ups are made before the conditions below, so that a short-circuited test cannot
    // skip storing an answer.
    const bool udenFakturadato = fravalgt("FAKTURADATO", kontrol->AccFakturaDato());
    // Both VAT notices are asked in one answer when both apply.
    bool vejledning = false;
    // The cheap tests come first; FlereMaaneder decodes the form's lines until it meets a second
    // month.
    if (!Accepteret(kontrol->AccSamleFaktura()) && !udenSamlefaktura && FlereMaaneder(Db, r->Id)) {
        kontrol->setAccSamleFaktura(kSpoerg);
        vejledning = true;
    }
    // Asked when the invoice is dated on another day than today, earlier or later.
    if (!Accepteret(kontrol->AccFakturaDato()) && !udenFakturadato && dato != idag) {
        kontrol->setAccFakturaDato(kSpoerg);
        vejledning = true;
    }
    // The notices are told by their codes in the control value alone; unlike the other two
    // questions they add nothing to spoergsmaal.
    if (vejledning)
        return;
    // Comes after the other questions, so that a period is not opened for a posting the user has
    // yet to accept.
    if (ITjekketPeriode(Db, A.sysNr, dato)) {
        if (!Accepteret(kontrol->AccOphaevTjek())) {
            kontrol->setAccOphaevTjek(kSpoerg);
            spoerg(kSpoergOphaevTjek, {Hovedmodul::AfDato(dato).toString(QStringLiteral("dd-MM-yyyy"))});
            return;
        }
        // Takes the checked state off every period that covers the day, because the posting
        // changes what was checked. It must happen before the posting in the same transaction.
        TSqlStatement(Db,
            "DELETE FROM kasse_periodetilstand WHERE system_nummer = ?1 AND fra_dato <= ?2 AND til_dato >= ?2 "
            "AND tilstand IN ('T', 'B', 'O')")
            .Bind(1, A.sysNr)
            .Bind(2, dato)
            .Run();
    }
    SkrivBogfoering(Db, *r, dato, Hovedmodul::Initialer(C));
}

// --- Paid amounts

// What is left to pay of the posted invoices and credit notes among Rows, by form: what the postings on the
// customer's account that carry the form's reference leave of the debt (the invoice's posting is negative there, a
// payment positive); a credit note leaves what is owed to the customer, below 0.
std::map<qint64, qint64> Rester(sqlite3 *Db, int SysNr, const std::vector<TRaekke> &Rows)
{
    // Forms that are not posted, or are neither invoice nor credit note, get no entry in the map;
    // callers must handle a missing one, as Listerader does.
    std::map<qint64, qint64> rester;
    int fra = 0;
    int til = 0;
    for (const TRaekke &r : Rows) {
        if (!r.Bogfoert || r.FakturaNr <= 0)
            continue;
        // The lowest and highest invoice number narrow the query to one range for the whole list.
        // Numbers in between that belong to other forms are summed as well but never looked up.
        fra = fra == 0 ? r.FakturaNr : std::min(fra, r.FakturaNr);
        til = std::max(til, r.FakturaNr);
    }
    if (til == 0)
        return rester;
    // Keyed by number and account, since the lines' postings on the items' accounts carry the same
    // reference. Summed across accounts, a form's own postings would cancel out to 0.
    std::map<std::pair<int, qint64>, qint64> summer;
    TSqlStatement q(Db,
        "SELECT idfelt2, konto, sum(belob_oere) FROM eksternpostering WHERE system_nummer = ?1 AND idfelt1 = 'FA' "
        "AND idfelt2 BETWEEN ?2 AND ?3 GROUP BY idfelt2, konto");
    q.Bind(1, SysNr).Bind(2, fra).Bind(3, til);
    while (q.Step())
        summer[{int(q.Int(0)), q.Int(1)}] = q.Int(2);
    for (const TRaekke &r : Rows) {
        if (!r.Bogfoert || (r.Type != kFaktura && r.Type != kKreditnota))
            continue;
        // Invoice 42 of 16500 øre has -16500 on the customer's account; a payment of 10000 with
        // the same reference makes the sum -6500 and the rest 6500. An overpaid invoice is held at
        // 0 and not shown as negative; a credit note is held at 0 from the other side.
        const auto it = summer.find({r.FakturaNr, r.Konto});
        const qint64 rest = it == summer.end() ? 0 : -it->second;
        // A paid form leaves nothing, whatever settled it: a payment, a credit note or the user's mark.
        rester[r.Id] = r.Betalt ? 0 : r.Type == kFaktura ? std::max<qint64>(0, rest) : std::min<qint64>(0, rest);
    }
    return rester;
}

// --- The invoice list

// The form types of the list's filter codes: all, drafts, invoices, credit notes, quotes, orders.
int FilterType(int Code)
{
    // The filter's codes are not the form types: code 1 is drafts (type 0), 4 is quotes (type 1)
    // and 5 is orders (type 6). The order of this array is the translation. Codes outside it give
    // -1, which the query takes as no filter.
    constexpr int typer[] = {-1, kKladde, kFaktura, kKreditnota, kTilbud, kOrdre};
    return Code >= 0 && Code < int(std::size(typer)) ? typer[Code] : -1;
}

// The list's rows of the search: the newest first by their key; a page next to the offset's row in its
// direction. The dispatch filter: 1 not printed, 2 printed, 3 not sent, 4 sent; the payment filter: 1
// not paid, 2 paid.
std::vector<TRaekke> Fakturaliste(
    sqlite3 *Db, int SysNr, const fakturering::TFakturaListeSoegeParamState &S, bool AlleSider = false)
{
    // Serves both a page of the list and, with AlleSider, the whole search for the sum. Sharing
    // the query keeps the sum in step with the rows that the user pages through.
    Hovedmodul::KontrollerEjendom(Db, SysNr);
    // A negative offset asks for the first page, which is read forward whatever direction the
    // search names.
    const bool fremad = S.fremad() || S.offset() < 0;
    // Each condition has a value that switches it off: 0 for numbers, dates and the two status
    // filters, an empty name, -1 for the type. The binds below bring negative numbers and dates to
    // 0 for that reason.
    std::string sql = std::string("SELECT ") + kBlanketKolonner
        + " FROM faktura_blanket WHERE system_nummer = ?1 AND (?2 = 0 OR faktura_nr = ?2) AND (?3 = 0 OR kunde_nr "
          "= ?3) AND (?4 = '' OR instr(lower(navn), lower(?4)) > 0) AND (?5 = 0 OR faktura_dato >= ?5) AND (?6 = 0 "
          "OR faktura_dato <= ?6) AND (?7 < 0 OR blanket_type = ?7) AND (?8 <> 1 OR udskrevet = 0) AND (?8 <> 2 OR "
          "udskrevet = 1) AND (?8 <> 3 OR sendt = 0) AND (?8 <> 4 OR sendt = 1) AND (?9 <> 1 OR betalt = 0) AND (?9 "
          "<> 2 OR betalt = 1)";
    // The tenth parameter is in the text only when there is a page to start from, so the bind
    // further down stands under the same condition. The comparison is strict: the offset's own row
    // is not repeated.
    if (!AlleSider && S.offset() >= 0)
        sql += fremad ? " AND noegle < ?10" : " AND noegle > ?10";
    // Going back, the rows are read in rising order so that LIMIT takes those nearest the offset.
    // With keys 1 to 9, offset 6 and 3 rows, forward gives 5, 4, 3; backward reads 7, 8, 9, and
    // the reversal below turns them into 9, 8, 7.
    sql += fremad ? " ORDER BY noegle DESC" : " ORDER BY noegle";
    sql += " LIMIT ?11";
    TSqlStatement q(Db, sql);
    q.Bind(1, SysNr)
        .Bind(2, std::max(0, S.fakturaNr()))
        .Bind(3, std::max<qint64>(0, S.kundeNr()))
        .Bind(4, S.navn().trimmed())
        .Bind(5, std::max(0, S.fraDato()))
        .Bind(6, std::max(0, S.tilDato()))
        .Bind(7, FilterType(S.blanketType()))
        .Bind(8, S.forsendelse())
        .Bind(9, S.status());
    if (!AlleSider && S.offset() >= 0)
        q.Bind(10, S.offset());
    // A LIMIT of -1 means no limit in SQLite; it is used for the whole search and when no number
    // of rows is given.
    q.Bind(11, AlleSider || S.antal() <= 0 ? qint64(-1) : qint64(S.antal()));
    std::vector<TRaekke> rows;
    while (q.Step())
        rows.push_back(LaesRaekke(q));
    if (!fremad)
        std::reverse(rows.begin(), rows.end());
    return rows;
}

// Works out what is left to pay for all rows with one call of Rester, rather than with a query for
// each row.
fakturering::FakturaListeStateArray Listerader(sqlite3 *Db, int SysNr, const std::vector<TRaekke> &Rows)
{
    const std::map<qint64, qint64> rester = Rester(Db, SysNr, Rows);
    fakturering::FakturaListeStateArray result;
    result.reserve(Rows.size());
    for (const TRaekke &r : Rows) {
        auto f = std::make_shared<fakturering::TFakturaListeState>();
        const auto rest = rester.find(r.Id);
        f->setId(Hovedmodul::IdOfRow(r.Id));
        // This is the key that Fakturaliste compares its offset with, so a client gets the next
        // page by sending back the key of its last row.
        f->setTimestamp_Key(r.Noegle);
        f->setBlanketType(TypeTekst(r.Type));
        f->setKundeNr(r.KundeNr);
        f->setKundeNavn(r.Navn);
        f->setKundeEmailAdresse1(r.Email);
        f->setFakturaNr(r.FakturaNr);
        f->setOrdreNummer(r.OrdreNummer);
        // Splits the stored account: 123405 gives 1234 and 5. A form without one gets 0 and -1, so
        // that it can't be mistaken for sub-account 0.
        f->setKontoGrund(r.Konto < 0 ? 0 : int(r.Konto / 100));
        f->setKontoSpec(r.Konto < 0 ? -1 : int(r.Konto % 100));
        f->setFakturaDato(r.Dato);
        f->setBetalesSenestDato(r.BetalesSenest);
        f->setPrisIaltIncloms(Kroner(r.PrisOere));
        f->setRestSaldo(Kroner(rest == rester.end() ? 0 : rest->second));
        // A posted form with nothing left counts as paid even without the mark. A form that Rester
        // has no entry for, such as a draft, does not, although its rest is shown as 0 too.
        f->setBetalt(r.Betalt || (rest != rester.end() && rest->second == 0));
        f->setUdskrevet(r.Udskrevet);
        f->setSendt(r.Sendt);
        f->setSendByMail(r.SendByMail != 0);
        f->setEFaktura(r.EFaktura);
        f->setBogfoert(r.Bogfoert);
        f->setAjourDato(r.AjourDato);
        f->setAjourIni(r.AjourIni);
        f->setBilagsnr(r.BilagsNr);
        result.append(f);
    }
    return result;
}

// Never returns: the number of rows, the total and the rest go out as the parameters of a thrown
// refusal, which is how this call answers.
[[noreturn]] void SumFakturaliste(sqlite3 *Db, int SysNr, const fakturering::TFakturaListeSoegeParamState &S)
{
    const std::vector<TRaekke> rows = Fakturaliste(Db, SysNr, S, true);
    const std::map<qint64, qint64> rester = Rester(Db, SysNr, rows);
    qint64 ialt = 0;
    qint64 rest = 0;
    for (const TRaekke &r : rows)
        ialt += r.Type == kKreditnota ? -r.PrisOere : r.PrisOere;
    // What credit notes still owe the customer is below 0 and so lowers the sum.
    for (const auto &[id, r] : rester)
        rest += r;
    throw Hovedmodul::Afvisning(Db, kSumFakturaliste, {}, {}, {QString::number(rows.size()), Kr(ialt), Kr(rest)});
}

// --- The customer follow-up

struct TOpfoelgning
{
    fakturering::KundeOpfoelgningState Raekke;
    // The balance in whole øre beside the row's kroner, so that the sum of the list adds integers.
    qint64 SaldoOere = 0;
};

constexpr double kTomtBeloeb = -1e125;
constexpr qint64 kTomtTal = -2147483647;

// Any amount of -1e124 or lower counts as not given. The wide margin spares an exact comparison of
// doubles.
bool Tom(double Beloeb)
{
    return Beloeb <= kTomtBeloeb / 10;
}

// The follow-up of the customers of the search, in customer-number order from the offset in its
// direction: each customer's balance of its own postings up to the period's end, its opening balance before the period,
// the unpaid invoices overdue by less and more than a month, and the first posting on its account that no invoice made.
std::vector<TOpfoelgning> Kundeopfoelgning(sqlite3 *Db, const fakturering::TKundeOpfoelgningSoegeParamState &S)
{
    // Each customer takes several queries, so the filters that SQL can judge are put in the first
    // one, and the balance filter is applied in the loop.
    Hovedmodul::KontrollerEjendom(Db, S.sysNr());
    const int idag = Hovedmodul::Today();
    // Without a start the period begins on 1 January of this year: 20240615 / 10000 * 10000 + 101
    // is 20240101. Without an end it has no practical limit.
    const int fra = S.periodeFra() > 0 ? S.periodeFra() : idag / 10000 * 10000 + 101;
    const int til = S.periodeTil() > 0 ? S.periodeTil() : 99991231;
    const int enMaaned = Hovedmodul::Dato(Hovedmodul::Idag().addMonths(-1));
    // With no lower bound the range starts at -1, which also lets in customers whose account is
    // stored as -1.
    const qint64 kontoFra
        = S.kontoGrundFra() > 0 ? qint64(S.kontoGrundFra()) * 100 + std::max(0, S.kontoSpecFra()) : -1;
    const qint64 kontoTil
        = S.kontoGrundTil() > 0 ? qint64(S.kontoGrundTil()) * 100 + std::max(0, S.kontoSpecTil()) : qint64(999999);
    const bool medNr = S.kundeNr() > 0 && S.kundeNr() != kTomtTal;
    // Here the offset is a customer number, so 0 as well as a negative value means the first page;
    // in Fakturaliste only a negative offset does.
    const bool fremad = S.fremad() || S.offset() <= 0;
    // The ninth parameter is in the text only with an offset, and is bound under the same
    // condition. Going back, the numbers fall, so that the customers nearest the offset come
    // first, and the result is reversed at the end.
    TSqlStatement kunder(Db,
        std::string("SELECT id, kunde_nr, konto, navn, vaerdi FROM faktura_kunde WHERE system_nummer = ?1 "
                    "AND (?2 = '' OR id = ?3) AND (?4 = 0 OR kunde_nr = ?5) AND konto >= ?6 AND konto <= ?7 "
                    "AND instr(lower(navn), lower(?8)) > 0")
            + (S.offset() > 0 ? (fremad ? " AND kunde_nr > ?9" : " AND kunde_nr < ?9") : "")
            + (fremad ? " ORDER BY kunde_nr" : " ORDER BY kunde_nr DESC"));
    kunder.Bind(1, S.sysNr())
        .Bind(2, S.kundeId())
        .Bind(3, Hovedmodul::RowOfId(S.kundeId()))
        .Bind(4, medNr ? 1 : 0)
        .Bind(5, S.kundeNr())
        .Bind(6, kontoFra)
        .Bind(7, kontoTil)
        .Bind(8, S.navn().trimmed());
    if (S.offset() > 0)
        kunder.Bind(9, S.offset());
    // A customer's own postings: those of its posted forms and their payments, which carry a form's reference,
    // and on an account that is the customer's alone the payments that no form asked for too. Customers that share
    // an account (the cash customer, the default and the miscellaneous ones) each have their own forms' balance.
    TSqlStatement saldo(Db,
        "SELECT coalesce(sum(CASE WHEN posterings_dato <= ?3 THEN belob_oere END), 0), "
        "coalesce(sum(CASE WHEN posterings_dato < ?4 THEN belob_oere END), 0), coalesce(max(posterings_dato), 0) "
        "FROM eksternpostering WHERE system_nummer = ?1 AND konto = ?2 AND (CASE WHEN idfelt1 = 'FA' THEN idfelt2 IN "
        "(SELECT faktura_nr FROM faktura_blanket WHERE system_nummer = ?1 AND konto = ?2 AND kunde_nr = ?5 AND "
        "bogfoert = 1) ELSE (SELECT count(*) FROM faktura_kunde WHERE system_nummer = ?1 AND konto = ?2) = 1 END)");
    TSqlStatement fejl(Db,
        "SELECT belob_oere, posterings_dato FROM eksternpostering WHERE system_nummer = ?1 AND konto = ?2 AND "
        "idfelt1 <> 'FA' ORDER BY posterings_dato, id LIMIT 1");
    TSqlStatement ubetalte(Db,
        std::string("SELECT ") + kBlanketKolonner
            + " FROM faktura_blanket WHERE system_nummer = ?1 AND kunde_nr = ?2 AND bogfoert = 1 AND betalt = 0 "
              "AND blanket_type = 2");
    // The statements above are prepared once and reset for each customer.
    std::vector<TOpfoelgning> result;
    const std::size_t antal = S.antal() > 0 ? std::size_t(S.antal()) : std::size_t(-1);
    // The limit is counted here and not in SQL, since the balance filter may drop a customer after
    // it has been read; a LIMIT would then give short pages. The size is tested first, so no
    // customer is fetched in vain. Without a number of rows, std::size_t(-1) serves as no limit.
    while (result.size() < antal && kunder.Step()) {
        const qint64 konto = kunder.Int(2);
        const fakturering::KundeState kunde = KundeAfTekst(kunder.Text(4));
        saldo.Reset();
        saldo.Bind(1, S.sysNr()).Bind(2, konto).Bind(3, til).Bind(4, fra).Bind(5, kunder.Int(1));
        saldo.Step();
        TOpfoelgning o;
        // What the customer owes: the postings on its account with their signs turned.
        o.SaldoOere = -saldo.Int(0);
        // Both bounds include their own value, and either may be left empty. The test comes before
        // the costly queries for unpaid invoices.
        if ((!Tom(S.saldoFra()) && Kroner(o.SaldoOere) < S.saldoFra())
            || (!Tom(S.saldoTil()) && Kroner(o.SaldoOere) > S.saldoTil()))
            continue;
        auto r = std::make_shared<fakturering::TKundeOpfoelgningState>();
        r->setId(Hovedmodul::IdOfRow(kunder.Int(0)));
        r->setKundeNr(kunder.Int(1));
        // For a customer without an account, integer division of -1 gives 0 and -1, the same pair
        // that Listerader sets for a form without one.
        r->setKontoGrund(int(konto / 100));
        r->setKontoSpec(int(konto % 100));
        r->setNavn(kunder.Text(3));
        r->setSaldo(Kroner(o.SaldoOere));
        // Postings from before the first day of the period, with the sign turned like the balance,
        // so that an amount above 0 is owed by the customer.
        r->setPrimoSaldo(Kroner(-saldo.Int(1)));
        // The day of the latest of the postings counted for this customer, also when it lies after
        // the period's end.
        r->setSidstAnvendt(int(saldo.Int(2)));
        r->setDiverseKunde(kunde->diverseKunde());
        r->setDefaultKunde(kunde->defaultKunde());
        ubetalte.Reset();
        ubetalte.Bind(1, S.sysNr()).Bind(2, kunder.Int(1));
        std::vector<TRaekke> fakturaer;
        while (ubetalte.Step())
            fakturaer.push_back(LaesRaekke(ubetalte));
        qint64 under = 0;
        qint64 over = 0;
        for (const auto &[fakturaId, rest] : Rester(Db, S.sysNr(), fakturaer)) {
            // Copied to a plain variable because a lambda can't capture a structured binding
            // before C++20.
            const qint64 id = fakturaId;
            // The search always finds its form: Rester only answers ids of the rows it was given.
            const auto f
                = std::find_if(fakturaer.begin(), fakturaer.end(), [id](const TRaekke &F) { return F.Id == id; });
            // An invoice due today is not yet overdue. If today is 20240615, the line goes at
            // 20240515: one due 20240520 counts under a month, one due 20240510 over, and one due
            // on 20240515 itself still under.
            if (f->BetalesSenest >= idag)
                continue;
            (f->BetalesSenest < enMaaned ? over : under) += rest;
        }
        r->setSaldoUnderEnMd(Kroner(under));
        r->setSaldoOverEnMd(Kroner(over));
        fejl.Reset();
        fejl.Bind(1, S.sysNr()).Bind(2, konto);
        // The query takes the oldest posting without the 'FA' reference. It is reported with the
        // sign turned, so that a payment shows as a negative amount.
        if (fejl.Step()) {
            r->setFejlKode(kFejlKontering);
            r->setFejlKonteringBelob(Kroner(-fejl.Int(0)));
            r->setFejlKonteringDato(int(fejl.Int(1)));
        }
        o.Raekke = r;
        result.push_back(o);
    }
    if (!fremad)
        std::reverse(result.begin(), result.end());
    return result;
}

// --- Orders and drafts

template<class T>
void SaetTotaler(T &Raekke, const TRaekke &R)
{
    // A template because drafts and orders are sent as separate classes that share these setters.
    // The date has a different name in each and is set by the caller.
    Raekke.setId(Hovedmodul::IdOfRow(R.Id));
    Raekke.setBlanketType(TypeTekst(R.Type));
    Raekke.setMomsPligtigIalt(Kroner(R.MomspligtigOere));
    Raekke.setEjMomsPligtigIalt(Kroner(R.EjMomspligtigOere));
    Raekke.setRabatIalt(Kroner(R.RabatOere));
    Raekke.setMomsIalt(Kroner(R.MomsOere));
    Raekke.setPrisIaltIncloms(Kroner(R.PrisOere));
    Raekke.setAjourDato(R.AjourDato);
    Raekke.setAjourIni(R.AjourIni);
    Raekke.setTimestamp_Key(R.Noegle);
}

// Posted forms are left out. Alle lets in orders already transferred to another form; drafts are
// asked for with it set.
std::vector<TRaekke> KundensBlanketter(sqlite3 *Db, int SysNr, qint64 KundeNr, int Type, bool Alle)
{
    TSqlStatement q(Db,
        std::string("SELECT ") + kBlanketKolonner
            + " FROM faktura_blanket WHERE system_nummer = ?1 AND kunde_nr = ?2 AND blanket_type = ?3 AND bogfoert = 0 "
              "AND (?4 = 1 OR overfoert_til = 0) ORDER BY faktura_dato DESC, id DESC");
    q.Bind(1, SysNr).Bind(2, KundeNr).Bind(3, Type).Bind(4, Alle ? 1 : 0);
    std::vector<TRaekke> rows;
    while (q.Step())
        rows.push_back(LaesRaekke(q));
    return rows;
}

// Copies the lines of a form to another one after its last line; answers how many.
int KopierLinier(sqlite3 *Db, int SysNr, qint64 Fra, qint64 Til, int Idag, const QString &Ini)
{
    int antal = 0;
    // Linier has read the whole list before the first copy is stored, so the new lines can't join
    // the loop.
    for (const fakturering::BlanketLinieState &l : Linier(Db, Fra)) {
        auto kopi = std::make_shared<TBlanketLinieState>(*l);
        // A line number of 0 makes SkrivLinie put each copy after the last line, which keeps the
        // order of the source and avoids a clash with lines already there. SkrivLinie also blanks
        // the ids, recomputes the totals and looks up the item's account afresh.
        kopi->setLoebeNr(0);
        SkrivLinie(Db, SysNr, Til, *kopi, std::nullopt, Idag, Ini);
        ++antal;
    }
    return antal;
}

// --- The rights the handlers judge

// Refuses the whole call when one of the rows names a property the user may not work on.
void KontrollerRet(const TCall &C, sqlite3 *Db, const std::vector<int> &Ejendomme)
{
    // One refused property ends the call, which is why callers judge the rights of all rows before
    // they change the first.
    for (const int sysNr : Ejendomme)
        KontrollerAendring(C, Db, sysNr);
}

// The stored rows of ids of a table (forms or lines) with their properties; refuses an unknown id.
std::vector<std::pair<qint64, int>> Raekker(sqlite3 *Db, const char *Tabel, const QList<QString> &Ids, int Ukendt)
{
    std::vector<std::pair<qint64, int>> rows;
    // A table name can't be bound as a parameter, so it is put in the text; the callers pass
    // literals. Never pass anything that comes from a client.
    TSqlStatement q(Db, std::string("SELECT system_nummer FROM ") + Tabel + " WHERE id = ?1");
    for (const QString &id : Ids) {
        q.Reset();
        q.Bind(1, Hovedmodul::RowOfId(id));
        // The first unknown id refuses the whole call. An id given twice yields two entries, which
        // the callers must tolerate.
        if (!q.Step())
            throw Hovedmodul::Afvisning(Db, Ukendt, id);
        rows.push_back({Hovedmodul::RowOfId(id), int(q.Int(0))});
    }
    return rows;
}

// One property for each row, repeats included; it feeds KontrollerRet.
std::vector<int> Ejendomme(const std::vector<std::pair<qint64, int>> &Rows)
{
    std::vector<int> result;
    for (const auto &[row, sysNr] : Rows)
        result.push_back(sysNr);
    return result;
}

// Finds the property for calls that name a form but no property. The CAST turns the id's text into
// the number that the id column holds.
constexpr const char *kBlanketSted = "SELECT NULL, system_nummer FROM faktura_blanket WHERE id = CAST(?1 AS INTEGER)";

// Statements are run in this order, tables before their indexes. IF NOT EXISTS makes a repeated
// run harmless, but it also means that a column added to a CREATE here does not reach a table that
// already exists.
constexpr const char *kSchema[] = {
    // konto: the customer's account, basic account * 100 + sub-account, -1 for none; noegle: the list's key,
    // renewed by every save and the posting, so that the newest heads the list; overfoert_til: the form
    // an order went to; the totals from the lines.
    R"(CREATE TABLE IF NOT EXISTS faktura_blanket (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        system_nummer INTEGER NOT NULL,
        blanket_type INTEGER NOT NULL,
        faktura_nr INTEGER NOT NULL DEFAULT 0,
        ordre_nummer INTEGER NOT NULL DEFAULT 0,
        faktura_dato INTEGER NOT NULL DEFAULT 0,
        betales_senest INTEGER NOT NULL DEFAULT 0,
        kunde_nr INTEGER NOT NULL DEFAULT 0,
        konto INTEGER NOT NULL DEFAULT -1,
        navn TEXT NOT NULL DEFAULT '',
        email TEXT NOT NULL DEFAULT '',
        efaktura INTEGER NOT NULL DEFAULT 0,
        bogfoert INTEGER NOT NULL DEFAULT 0,
        betalt INTEGER NOT NULL DEFAULT 0,
        udskrevet INTEGER NOT NULL DEFAULT 0,
        sendt INTEGER NOT NULL DEFAULT 0,
        send_by_mail INTEGER NOT NULL DEFAULT 0,
        ordre_laast INTEGER NOT NULL DEFAULT 0,
        overfoert_til INTEGER NOT NULL DEFAULT 0,
        bilags_nr INTEGER NOT NULL DEFAULT 0,
        udsk_layout TEXT NOT NULL DEFAULT '',
        ajour_dato INTEGER NOT NULL DEFAULT 0,
        ajour_ini TEXT NOT NULL DEFAULT '',
        noegle INTEGER NOT NULL,
        pris_oere INTEGER NOT NULL DEFAULT 0,
        moms_oere INTEGER NOT NULL DEFAULT 0,
        momspligtig_oere INTEGER NOT NULL DEFAULT 0,
        ejmomspligtig_oere INTEGER NOT NULL DEFAULT 0,
        rabat_oere INTEGER NOT NULL DEFAULT 0,
        vaerdi TEXT NOT NULL))",
    "CREATE INDEX IF NOT EXISTS faktura_blanket_liste ON faktura_blanket (system_nummer, noegle)",
    "CREATE INDEX IF NOT EXISTS faktura_blanket_kunde ON faktura_blanket (system_nummer, kunde_nr)",
    // konto: the item's account when the line was saved (-1: no such item); amounts in øre.
    R"(CREATE TABLE IF NOT EXISTS faktura_linie (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        blanket INTEGER NOT NULL REFERENCES faktura_blanket ON DELETE CASCADE,
        system_nummer INTEGER NOT NULL,
        loebe_nr INTEGER NOT NULL,
        konto INTEGER NOT NULL,
        excl_oere INTEGER NOT NULL,
        moms_oere INTEGER NOT NULL,
        rabat_oere INTEGER NOT NULL,
        vaerdi TEXT NOT NULL))",
    "CREATE INDEX IF NOT EXISTS faktura_linie_blanket ON faktura_linie (blanket, loebe_nr)",
    // The VAT notices a user ticked "not again" for (answered 200): the handshake asks them no more.
    R"(CREATE TABLE IF NOT EXISTS faktura_momsvejledning_fravalgt (
        bruger TEXT NOT NULL,
        vejledning TEXT NOT NULL,
        PRIMARY KEY (bruger, vejledning)))",
};

} // namespace
} // namespace Blanket

void CreateBlanketSchema(sqlite3 *Db)
{
    for (const char *sql : Blanket::kSchema)
        TSqlStatement(Db, sql).Run();
}

// Writes directly, without the checks of saveBlanket, saveBlanketLinie and Afvisninger, so the
// caller must supply a form that could be posted. The invoice date also serves as the date of the
// last change.
qint64 GemDemoBlanket(sqlite3 *Db, int SysNr, const fakturering::TBlanketState &B,
    const fakturering::BlanketLinieStateArray &Linier, bool Bogfoer)
{
    using namespace Blanket;
    const qint64 row = SkrivBlanket(Db, SysNr, B, std::nullopt, B.fakturaDato(), QStringLiteral("DEMO"));
    for (const fakturering::BlanketLinieState &l : Linier)
        SkrivLinie(Db, SysNr, row, *l, std::nullopt, B.fakturaDato(), QStringLiteral("DEMO"));
    // SkrivBlanket does not store the lock, as it belongs to the server's members, so it is set
    // here in a step of its own.
    if (B.blanketType() == kOrdre)
        TSqlStatement(Db, "UPDATE faktura_blanket SET ordre_laast = ?2 WHERE id = ?1")
            .Bind(1, row)
            .Bind(2, B.ordreLaast() ? 1 : 0)
            .Run();
    // The form is read again after its lines are stored, because SkrivBogfoering needs the totals
    // that they gave it to settle the type.
    if (Bogfoer)
        SkrivBogfoering(Db, *FindRaekke(Db, row), B.fakturaDato(), QStringLiteral("DEMO"));
    return row;
}

void HentUdskFaktura(sqlite3 *Db, udskrifter::TUdskrifterFacadeSkeleton::THentUdskFaktura &A)
{
    using namespace Blanket;
    // An unknown form, or one of another property, is thrown as a refusal here, since the print
    // data has no list for refusals.
    const std::optional<TRaekke> r = FindBlanket(Db, A.systemNummer, A.fakturaId);
    if (!r)
        throw Hovedmodul::Afvisning(Db, kBlanketUkendt, A.fakturaId);
    const fakturering::BlanketState b = BlanketAf(*r);
    A.ejendom = UdskEjendom(Db, A.systemNummer);

    auto kunde = std::make_shared<udskrifter::TUdskKundeState>();
    // The parts of the print data take their ids from the form's row with a letter in front (K, L,
    // M, B), so they stay distinct though they stem from the same form.
    kunde->setId(QStringLiteral("K%1").arg(r->Id));
    kunde->setNavn(b->navn());
    kunde->setTitel(b->titel());
    kunde->setAdresse1(b->adresse());
    kunde->setLandsbynavn(b->adresse2());
    kunde->setPostnr(b->postNummer());
    kunde->setBynavn(b->byNavn());
    kunde->setLand(b->land());
    kunde->setTelefonnr(b->telefonNummer1());
    kunde->setTelefonnr2(b->telefonNummer2());
    kunde->setFaxnr(b->faxNummer());
    kunde->setEmailadresse(b->emailAdresse1());
    kunde->setWebadresse(b->webAdresse());
    kunde->setAttention(b->attention());
    kunde->setRabatprocent(b->rabatProcent());
    // A number of 0 stands for none and is printed as nothing; the other numbers below follow the
    // same rule.
    kunde->setCvrnr(b->cvrNummer() > 0 ? QString::number(b->cvrNummer()) : QString());
    kunde->setChrnr(b->chrNummer() > 0 ? QString::number(b->chrNummer()) : QString());
    kunde->setUdenlandskmomsnr(b->momsnrUdenlandsk());
    kunde->setEannr(b->eanNr() > 0 ? QString::number(b->eanNr()) : QString());
    // The sub-account gets two digits: 123405 is printed as "1234 05".
    kunde->setKontonr(r->Konto > 0
            ? QStringLiteral("%1 %2").arg(r->Konto / 100).arg(r->Konto % 100, 2, 10, QLatin1Char('0'))
            : QString());
    kunde->setKundenr(b->kundeNr() > 0 ? QString::number(b->kundeNr()) : QString());
    kunde->setValutaBetegnelse(b->valutaBetegnelse());
    kunde->setUdenMoms(b->momsfravalg() ? QStringLiteral("J") : QStringLiteral("N"));
    A.kunde = kunde;

    auto levering = std::make_shared<udskrifter::TUdskLeveringsoplysningerState>();
    levering->setId(QStringLiteral("L%1").arg(r->Id));
    levering->setNavn(b->levAdrNavn());
    levering->setAdresse(b->levAdrAdresse());
    levering->setLandsby(b->levAdrAdresse2());
    levering->setPostnr(b->levAdrPostnr());
    levering->setBynavn(b->levAdrBy());
    A.levering = levering;

    auto faktura = std::make_shared<udskrifter::TUdskFakturaState>();
    faktura->setId(Hovedmodul::IdOfRow(r->Id));
    faktura->setFakturatype(TypeTekst(r->Type));
    faktura->setFakturanr(r->FakturaNr > 0 ? QString::number(r->FakturaNr) : QString());
    faktura->setOrdrenr(b->ordreNr());
    faktura->setDato(r->Dato);
    faktura->setBetalesSenest(r->BetalesSenest);
    faktura->setIAltIkkeMomsFrit(Kroner(r->MomspligtigOere));
    faktura->setIAltMomsFrit(Kroner(r->EjMomspligtigOere));
    faktura->setMoms(Kroner(r->MomsOere));
    // The total without VAT is derived by subtraction and equals the sum of the taxed and the
    // untaxed amounts set above.
    faktura->setIAltUdenMoms(Kroner(r->PrisOere - r->MomsOere));
    faktura->setIAlt(Kroner(r->PrisOere));
    // Without a rate the form is in kroner, and 100 makes the converted total equal to the total.
    // At 745 a total of 1490 kroner is printed as 200.
    const double kurs = b->valutakursIndtast() > 0 ? b->valutakursIndtast() : 100;
    faktura->setPrisIaltValuta(Kroner(r->PrisOere) * 100 / kurs);
    faktura->setRabatIAltUdenMoms(Kroner(r->RabatOere));
    faktura->setPeriodeFra(b->fraDato());
    faktura->setPeriodeTil(b->tilDato());
    faktura->setSted(b->kodeSted() > 0 ? QString::number(b->kodeSted()) : QString());
    faktura->setOrdreNummer(r->OrdreNummer > 0 ? QString::number(r->OrdreNummer) : QString());
    faktura->setKurs(kurs);
    faktura->setMomsfravalgtxt(b->momsfravalg() ? QStringLiteral("Momsfri levering") : QString());
    A.faktura = faktura;

    qint64 rabatMedMoms = 0;
    TSqlStatement linier(
        Db, "SELECT id, blanket, loebe_nr, vaerdi FROM faktura_linie WHERE blanket = ?1 ORDER BY loebe_nr, id");
    linier.Bind(1, r->Id);
    while (linier.Step()) {
        // Gets the form's rate as entered, not the 100 used above, so the lines' converted prices
        // are 0 when the form has no rate.
        const fakturering::BlanketLinieState l = Linie(linier, b->valutakursIndtast());
        auto u = std::make_shared<udskrifter::TUdskFakturalinieState>();
        u->setId(l->id());
        u->setGruppeid(1);
        u->setDato(l->leveringsDato());
        u->setVarenr(l->vareNr());
        u->setTekst(l->vareBetegnelse());
        u->setAntal(l->antal());
        u->setAntal2(l->antal2());
        u->setEnhed(l->enhed());
        u->setEnhed2(l->enhed2());
        u->setPris(l->salgsPris());
        u->setRabatPct(l->rabatPct());
        u->setTillaegPct(l->tillaegPct());
        u->setRabatIAlt(l->bRabatIalt());
        u->setBeloeb(l->bPrisIaltExclMoms());
        u->setLognr(l->logNr());
        u->setKundekonto(l->kundeKonto());
        u->setOmrSalgspris(l->omrSalgspris());
        u->setOmrSalgsprisIalt(l->omrSalgsprisIalt());
        // The line's discount with its VAT, in øre.
        rabatMedMoms += std::llround(l->bRabatIalt() * (100 + l->momsSats()));
        A.linier.append(u);
    }
    // Set after the loop, as it needs every line. Kroner times (100 + the VAT rate) gives øre
    // directly: a discount of 10.00 at 25 percent is 10 * 125 = 1250 øre, or 12.50 kroner.
    faktura->setRabatIAltMedMoms(Kroner(rabatMedMoms));

    auto maade = std::make_shared<udskrifter::TUdskIndbetalingsmaadeState>();
    maade->setId(QStringLiteral("M%1").arg(r->Id));
    maade->setBetalingsmaadetype(b->betMaadeType());
    maade->setSupplTekst(b->betmaadeSuppl());
    maade->setKontonr(b->betmaadeKontoNr());
    maade->setRegnr(b->betmaadeRegNr() > 0 ? QString::number(b->betmaadeRegNr()) : QString());
    // Type 2 gets the fields of a giro card. The payment id is the invoice number filled with
    // zeros to 15 digits, so invoice 42 becomes 000000000000042; a form that isn't posted has no
    // number and gets zeros alone.
    if (b->betMaadeType() == 2) {
        maade->setGiroKortartkode(QStringLiteral("71"));
        maade->setGiroBetalingsid(QStringLiteral("%1").arg(r->FakturaNr, 15, 10, QLatin1Char('0')));
        maade->setGiroFiknr(b->betmaadeKontoNr());
    }
    A.indbetalingsmaade = maade;

    auto beting = std::make_shared<udskrifter::TUdskBetalingsbetingelserState>();
    beting->setId(QStringLiteral("B%1").arg(r->Id));
    beting->setNavn(b->betbetingNavn());
    beting->setSupplTekst(b->betbetingSuppl());
    beting->setBetalingsbetingelsestype(QString::number(b->betbetingType()));
    beting->setBetalingsdage(b->betbetingDage());
    beting->setRente(b->betbetingRente());
    A.betalingsbetingelser = beting;
}

// Changes run in a transaction, readings through With. Calls with a sysNr are judged by
// Right::Property. Those that name one stored form use Right::Stored with kBlanketSted. Those with
// a list of ids are open to every user at the door and must call KontrollerRet themselves, as a
// list may span properties; a new handler has to follow the pattern that fits its arguments.
void RegisterBlanketter(TFacade &Facade)
{
    using namespace Blanket;

    Facade.listBlanketter(TAccess::Read, [](TCall &C, TFacade::TListBlanketter &A) {
        const auto &soeg = Hovedmodul::Given(A.soeg, "Søgningen");
        C.Server.Db.With([&](sqlite3 *Db) {
            Hovedmodul::KontrollerEjendom(Db, soeg.sysNr());
            std::string sql
                = std::string("SELECT ") + kBlanketKolonner + " FROM faktura_blanket WHERE system_nummer = ?1";
            // The searches exclude each other, in this order: one id, the last saved form, the
            // last posted one, else the filters. The binds below must follow the same branches,
            // since each text has its own parameters.
            if (!soeg.blanketId().isEmpty())
                sql += " AND id = ?2";
            else if (soeg.sidstOpdaterede() == 1)
                sql += " ORDER BY noegle DESC LIMIT 1";
            else if (soeg.sidstBogfoerte() == 1)
                sql += " AND bogfoert = 1 ORDER BY noegle DESC LIMIT 1";
            else
                sql += " AND (?3 <= 0 OR kunde_nr = ?3) AND (?4 = 0 OR faktura_dato >= ?4) AND (?5 = 0 OR faktura_dato "
                       "<= ?5) AND (?6 <= 0 OR konto >= ?6) AND (?7 <= 0 OR konto <= ?7) ORDER BY faktura_dato, id "
                       "LIMIT ?8";
            TSqlStatement q(Db, sql);
            q.Bind(1, soeg.sysNr());
            if (!soeg.blanketId().isEmpty())
                q.Bind(2, Hovedmodul::RowOfId(soeg.blanketId()));
            else if (soeg.sidstOpdaterede() != 1 && soeg.sidstBogfoerte() != 1)
                q.Bind(3, soeg.kundeNr())
                    .Bind(4, soeg.datoFra())
                    .Bind(5, soeg.datoTil())
                    .Bind(6, qint64(soeg.kontoGrundFra()) * 100 + std::max(0, soeg.kontoSpecFra()))
                    .Bind(7,
                        soeg.kontoGrundTil() > 0 ? qint64(soeg.kontoGrundTil()) * 100 + std::max(0, soeg.kontoSpecTil())
                                                 : qint64(0))
                    .Bind(8, soeg.antal() > 0 ? qint64(soeg.antal()) : qint64(-1));
            while (q.Step()) {
                const TRaekke r = LaesRaekke(q);
                A.blanketter.append(BlanketAf(r));
                // The lines of all forms found go into one flat list; each line's blanketId tells
                // which form it belongs to.
                if (soeg.medtagBlanketLinier())
                    A.linier.append(Linier(Db, r.Id));
            }
        });
    });

    Facade.saveBlanket(TAccess::Change(Right::Property("sysNr")), [](TCall &C, TFacade::TSaveBlanket &A) {
        const TBlanketState &sendt = Hovedmodul::Given(A.blanket, "Blanketten");
        A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) -> fakturering::BlanketState {
            Hovedmodul::KontrollerEjendom(Db, A.sysNr);
            std::optional<qint64> row;
            // A new id leaves row empty, and SkrivBlanket then inserts; otherwise the form must
            // exist under this property.
            if (!Hovedmodul::ErNytId(sendt.id())) {
                const std::optional<TRaekke> r = FindBlanket(Db, A.sysNr, sendt.id());
                if (!r) {
                    A.fejl.append(Fejl(Db, kBlanketUkendt, kBlanketKlasse, sendt.id()));
                    return A.blanket;
                }
                // A posted form or a locked order is not changed. The answer then holds the form
                // as stored, so that the client can drop its own edits.
                if (r->Bogfoert || r->OrdreLaast) {
                    A.fejl.append(Fejl(Db, r->Bogfoert ? kBlanketBogfoert : kOrdreLaast, kBlanketKlasse, sendt.id()));
                    return BlanketAf(*r);
                }
                row = r->Id;
            }
            if (sendt.blanketType() < kKladde || sendt.blanketType() > kOrdre) {
                A.fejl.append(Fejl(Db, kUdenType, kBlanketKlasse, sendt.id()));
                return A.blanket;
            }
            auto b = std::make_shared<TBlanketState>(sendt);
            // The order number is given at the first save of an order that has none, inside the
            // transaction that stores it.
            if (b->blanketType() == kOrdre && b->ordreNummer() <= 0)
                b->setOrdreNummer(NaesteOrdreNummer(Db, A.sysNr));
            const qint64 gemt = SkrivBlanket(Db, A.sysNr, *b, row, Hovedmodul::Today(), Hovedmodul::Initialer(C));
            // Read back rather than echoed, so the client gets the id, the order number and the
            // server's own members.
            return BlanketAf(*FindRaekke(Db, gemt));
        });
    });

    Facade.kopiBlanket(TAccess::Change(Right::Property("sysNr")), [](TCall &C, TFacade::TKopiBlanket &A) {
        const TBlanketState &sendt = Hovedmodul::Given(A.blanket, "Blanketten");
        A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) -> fakturering::BlanketState {
            Hovedmodul::KontrollerEjendom(Db, A.sysNr);
            const std::optional<TRaekke> r = FindBlanket(Db, A.sysNr, sendt.id());
            if (!r) {
                A.fejl.append(Fejl(Db, kBlanketUkendt, kBlanketKlasse, sendt.id()));
                return std::make_shared<TBlanketState>();
            }
            // The head is copied from what the client sent, but the lines below come from the
            // stored form with that id. A posted form can be copied, as it isn't changed itself.
            auto kopi = std::make_shared<TBlanketState>(sendt);
            kopi->setBlanketType(kKladde);
            kopi->setFakturaDato(Hovedmodul::Today());
            // Computed anew, because SkrivBogfoering keeps a due date that is set; the source's
            // would otherwise follow the copy to its posting.
            kopi->setBetalesSenestDato(BetalesSenest(*kopi, Hovedmodul::Today()));
            kopi->setOrdreNummer(0);
            const int idag = Hovedmodul::Today();
            const QString ini = Hovedmodul::Initialer(C);
            const qint64 ny = SkrivBlanket(Db, A.sysNr, *kopi, std::nullopt, idag, ini);
            KopierLinier(Db, A.sysNr, r->Id, ny, idag, ini);
            A.linier = Linier(Db, ny);
            return BlanketAf(*FindRaekke(Db, ny));
        });
    });

    Facade.saveBlanketLinie(TAccess::Change(Right::Property("sysNr")), [](TCall &C, TFacade::TSaveBlanketLinie &A) {
        const TBlanketLinieState &sendt = Hovedmodul::Given(A.linie, "Linien");
        A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) -> fakturering::BlanketLinieState {
            Hovedmodul::KontrollerEjendom(Db, A.sysNr);
            // The form is named by the line's own blanketId, and its state decides whether the
            // line may be saved.
            const std::optional<TRaekke> r = FindBlanket(Db, A.sysNr, sendt.blanketId());
            if (!r) {
                A.fejl.append(Fejl(Db, kBlanketUkendt, kLinieKlasse, sendt.id()));
                return A.linie;
            }
            if (r->Bogfoert || r->OrdreLaast) {
                A.fejl.append(Fejl(Db, r->Bogfoert ? kBlanketBogfoert : kOrdreLaast, kLinieKlasse, sendt.id()));
                return A.linie;
            }
            std::optional<qint64> row;
            if (!Hovedmodul::ErNytId(sendt.id())) {
                // The line must belong to the form just checked. Without the second condition, a
                // line of a posted form could be changed by naming an open one.
                TSqlStatement q(Db, "SELECT id FROM faktura_linie WHERE id = ?1 AND blanket = ?2");
                q.Bind(1, Hovedmodul::RowOfId(sendt.id())).Bind(2, r->Id);
                if (!q.Step()) {
                    A.fejl.append(Fejl(Db, kLinieUkendt, kLinieKlasse, sendt.id()));
                    return A.linie;
                }
                row = q.Int(0);
            }
            // Has to come before SkrivLinie, which rounds the amounts to integers without checking
            // their size.
            if (!LinienKanBogfoeres(sendt)) {
                A.fejl.append(Fejl(Db, kLinieForStor, kLinieKlasse, sendt.id()));
                return A.linie;
            }
            return LaesLinie(
                Db, SkrivLinie(Db, A.sysNr, r->Id, sendt, row, Hovedmodul::Today(), Hovedmodul::Initialer(C)));
        });
    });

    Facade.renummererBlanket(TAccess::Change(Right::Property("sysNr")), [](TCall &C, TFacade::TRenummererBlanket &A) {
        A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
            const std::optional<TRaekke> r = FindBlanket(Db, A.sysNr, A.blanketId);
            if (!r)
                throw Hovedmodul::Afvisning(Db, kBlanketUkendt, A.blanketId);
            // Renumbers in the present order as 5000000, 10000000 and so on, which makes room
            // again where lines have been put in between. Only the column is updated; Linie takes
            // the number from there.
            qint64 loebeNr = 0;
            for (const fakturering::BlanketLinieState &l : Linier(Db, r->Id))
                TSqlStatement(Db, "UPDATE faktura_linie SET loebe_nr = ?2 WHERE id = ?1")
                    .Bind(1, Hovedmodul::RowOfId(l->id()))
                    .Bind(2, loebeNr += kLoebeNrSkridt)
                    .Run();
            return Linier(Db, r->Id);
        });
    });

    Facade.laasOrdre(TAccess::Change(Right::Property("sysNr")), [](TCall &C, TFacade::TLaasOrdre &A) {
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            const std::optional<TRaekke> r = FindBlanket(Db, A.sysNr, A.blanketId);
            // An unknown form and a form that isn't an order get different refusals. The call both
            // locks and unlocks, by A.laas.
            if (!r || r->Type != kOrdre) {
                A.fejl.append(Fejl(Db, r ? kIkkeOrdre : kBlanketUkendt, kBlanketKlasse, A.blanketId));
                return;
            }
            TSqlStatement(
                Db, "UPDATE faktura_blanket SET ordre_laast = ?2, ajour_dato = ?3, ajour_ini = ?4 WHERE id = ?1")
                .Bind(1, r->Id)
                .Bind(2, A.laas ? 1 : 0)
                .Bind(3, Hovedmodul::Today())
                .Bind(4, Hovedmodul::Initialer(C))
                .Run();
        });
    });

    Facade.tilfojOrdrerTilBlanket(
        TAccess::Change(Right::Property("sysNr")), [](TCall &C, TFacade::TTilfojOrdrerTilBlanket &A) {
            const TBlanketState &sendt = Hovedmodul::Given(A.blanket, "Blanketten");
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) -> fakturering::BlanketState {
                const std::optional<TRaekke> r = FindBlanket(Db, A.sysNr, sendt.id());
                if (!r || r->Bogfoert) {
                    A.fejl.append(Fejl(Db, r ? kBlanketBogfoert : kBlanketUkendt, kBlanketKlasse, sendt.id()));
                    return r ? BlanketAf(*r) : A.blanket;
                }
                const int idag = Hovedmodul::Today();
                const QString ini = Hovedmodul::Initialer(C);
                for (const fakturering::OrdreState &o : A.ordrer) {
                    const QString id = Hovedmodul::Given(o, "Ordren").id();
                    const std::optional<TRaekke> ordre = FindBlanket(Db, A.sysNr, id);
                    // An order that can't be used is refused and passed over, and the loop goes
                    // on. The answer can thus hold refusals along with lines from the other
                    // orders.
                    if (!ordre || ordre->Type != kOrdre) {
                        A.fejl.append(Fejl(Db, ordre ? kIkkeOrdre : kBlanketUkendt, kBlanketKlasse, id));
                        continue;
                    }
                    KopierLinier(Db, A.sysNr, ordre->Id, r->Id, idag, ini);
                    // The order keeps its own lines; this mark is what takes it off the list of
                    // open orders and lets listOrdrer show where it went.
                    TSqlStatement(Db, "UPDATE faktura_blanket SET overfoert_til = ?2 WHERE id = ?1")
                        .Bind(1, ordre->Id)
                        .Bind(2, r->Id)
                        .Run();
                }
                A.linier = Linier(Db, r->Id);
                // Read again, since r dates from before the lines were copied.
                return BlanketAf(*FindRaekke(Db, r->Id));
            });
        });

    // The surcharge is one line of the item that the property's setting names, once per form.
    Facade.beregnTillaeg(TAccess::Change(Right::Property("sysNr")), [](TCall &C, TFacade::TBeregnTillaeg &A) {
        const TBlanketState &sendt = Hovedmodul::Given(A.blanket, "Blanketten");
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            const std::optional<TRaekke> r = FindBlanket(Db, A.sysNr, sendt.id());
            if (!r || r->Bogfoert) {
                A.fejl.append(Fejl(Db, r ? kBlanketBogfoert : kBlanketUkendt, kBlanketKlasse, sendt.id()));
                return;
            }
            TSqlStatement opsaetning(Db,
                "SELECT vaerdi FROM ejendom_konfiguration WHERE system_nummer = ?1 AND noegle = "
                "'FAKTURA_TILLAEG_VARENR'");
            opsaetning.Bind(1, A.sysNr);
            const QString vareNr = opsaetning.Step() ? opsaetning.Text(0).trimmed() : QString();
            TSqlStatement vare(Db, "SELECT vaerdi FROM faktura_vare WHERE system_nummer = ?1 AND vare_nr = ?2");
            vare.Bind(1, A.sysNr).Bind(2, vareNr);
            // A missing setting and a setting that names an unknown item give the same refusal,
            // with the item number as its parameter.
            if (vareNr.isEmpty() || !vare.Step()) {
                A.fejl.append(Fejl(Db, kTillaegsvareMangler, kBlanketKlasse, sendt.id(), {vareNr}));
                return;
            }
            // When the item is already on the form, the call ends without a change and without a
            // refusal, so calling it again adds no second surcharge.
            for (const fakturering::BlanketLinieState &l : Linier(Db, r->Id)) {
                if (l->vareNr().trimmed() == vareNr)
                    return;
            }
            const fakturering::VareState v = VareAfTekst(vare.Text(0));
            auto l = std::make_shared<TBlanketLinieState>();
            l->setVareNr(v->vareNr());
            l->setVareBetegnelse(v->navn());
            l->setEnhed(v->enhed());
            l->setAntal(1);
            l->setSalgsPris(v->salgsPris());
            l->setMomsKode(v->momsKode());
            l->setMomsSats(v->momsSats());
            l->setMomsForvalg(v->momsForvalg());
            l->setKodeAflusning(u' ');
            l->setLeveringsDato(r->Dato);
            // Goes through SkrivLinie like any other line, which computes its totals, stores the
            // item's account and updates the form's totals.
            SkrivLinie(Db, A.sysNr, r->Id, *l, std::nullopt, Hovedmodul::Today(), Hovedmodul::Initialer(C));
        });
    });

    // Only forms not posted are deleted; every form's property must be the user's to work on.
    Facade.deleteBlanketter(TAccess::Change(Right::EveryUser()), [](TCall &C, TFacade::TDeleteBlanketter &A) {
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            // Existence, rights and the posted mark are checked for every form before the loop
            // that deletes, so a refusal comes before anything is removed.
            const auto rows = Raekker(Db, "faktura_blanket", A.blanketIds, kBlanketUkendt);
            KontrollerRet(C, Db, Ejendomme(rows));
            for (const auto &[row, sysNr] : rows) {
                if (FindRaekke(Db, row)->Bogfoert)
                    throw Hovedmodul::Afvisning(Db, kBlanketBogfoert, Hovedmodul::IdOfRow(row));
            }
            for (const auto &[row, sysNr] : rows) {
                // Lines are deleted explicitly, because SQLite carries out ON DELETE CASCADE only
                // when foreign keys are switched on for the connection.
                TSqlStatement(Db, "DELETE FROM faktura_linie WHERE blanket = ?1").Bind(1, row).Run();
                // Orders transferred to this form become open again and can go to another one.
                // listOrdrer relies on this: it reads the form behind overfoert_til without
                // checking that it exists.
                TSqlStatement(Db, "UPDATE faktura_blanket SET overfoert_til = 0 WHERE overfoert_til = ?1")
                    .Bind(1, row)
                    .Run();
                TSqlStatement(Db, "DELETE FROM faktura_blanket WHERE id = ?1").Bind(1, row).Run();
            }
        });
    });

    Facade.deleteBlanketLinier(TAccess::Change(Right::EveryUser()), [](TCall &C, TFacade::TDeleteBlanketLinier &A) {
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            const auto rows = Raekker(Db, "faktura_linie", A.linieIds, kLinieUkendt);
            KontrollerRet(C, Db, Ejendomme(rows));
            // One entry for each line, so a form can occur several times; its totals are then just
            // computed again with the same result.
            std::vector<qint64> blanketter;
            for (const auto &[row, sysNr] : rows) {
                TSqlStatement q(Db, "SELECT blanket FROM faktura_linie WHERE id = ?1");
                q.Bind(1, row);
                q.Step();
                const std::optional<TRaekke> r = FindRaekke(Db, q.Int(0));
                // A single line on a posted form or a locked order refuses the whole deletion,
                // before the first line is removed.
                if (r->Bogfoert || r->OrdreLaast)
                    throw Hovedmodul::Afvisning(
                        Db, r->Bogfoert ? kBlanketBogfoert : kOrdreLaast, Hovedmodul::IdOfRow(r->Id));
                blanketter.push_back(r->Id);
            }
            for (const auto &[row, sysNr] : rows)
                TSqlStatement(Db, "DELETE FROM faktura_linie WHERE id = ?1").Bind(1, row).Run();
            // Comes after all the deletions, as the totals are summed from the lines that remain.
            for (const qint64 blanket : blanketter)
                OpdaterTotaler(Db, blanket);
        });
    });

    // The e-invoices of posted invoices to customers who take them: marked sent.
    Facade.opbygOgAfsendFakturaer(
        TAccess::Change(Right::EveryUser()), [](TCall &C, TFacade::TOpbygOgAfsendFakturaer &A) {
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                const auto rows = Raekker(Db, "faktura_blanket", A.blanketIds, kBlanketUkendt);
                KontrollerRet(C, Db, Ejendomme(rows));
                // All forms must qualify before the first is marked: posted, set for e-invoice and
                // with an EAN number. One that does not refuses the whole list, with its invoice
                // number in the text.
                for (const auto &[row, sysNr] : rows) {
                    const TRaekke r = *FindRaekke(Db, row);
                    if (!r.Bogfoert || !r.EFaktura || BlanketAf(r)->eanNr() <= 0)
                        throw Hovedmodul::Afvisning(
                            Db, kIkkeEFaktura, Hovedmodul::IdOfRow(row), {}, {QString::number(r.FakturaNr)});
                }
                for (const auto &[row, sysNr] : rows)
                    TSqlStatement(Db, "UPDATE faktura_blanket SET sendt = 1 WHERE id = ?1").Bind(1, row).Run();
            });
        });

    // One call is one step of the handshake. The step that posts does its numbering, its postings
    // and the form's update in one transaction, so two postings can't be given the same number.
    Facade.bogfoer(TAccess::Change(Right::Property("sysNr")), [](TCall &C, TFacade::TBogfoer &A) {
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            Hovedmodul::KontrollerEjendom(Db, A.sysNr);
            Bogfoer(Db, C, A);
        });
    });

    Facade.listFakturaListe(TAccess::Read, [](TCall &C, TFacade::TListFakturaListe &A) {
        const auto &soeg = Hovedmodul::Given(A.soeg, "Søgningen");
        A.Result
            = C.Server.Db.With([&](sqlite3 *Db) { return Listerader(Db, A.sysNr, Fakturaliste(Db, A.sysNr, soeg)); });
    });

    Facade.beregnSumFakturaListe(TAccess::Read, [](TCall &C, TFacade::TBeregnSumFakturaListe &A) {
        const auto &soeg = Hovedmodul::Given(A.soeg, "Søgningen");
        // SumFakturaliste throws its answer, so nothing is assigned to a result.
        C.Server.Db.With([&](sqlite3 *Db) { SumFakturaliste(Db, A.sysNr, soeg); });
    });

    Facade.listKundeOpfoelgning(TAccess::Read, [](TCall &C, TFacade::TListKundeOpfoelgning &A) {
        const auto &soeg = Hovedmodul::Given(A.soeg, "Søgningen");
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            fakturering::KundeOpfoelgningStateArray result;
            for (const TOpfoelgning &o : Kundeopfoelgning(Db, soeg))
                result.append(o.Raekke);
            return result;
        });
    });

    Facade.beregnSumKundeOpfListe(TAccess::Read, [](TCall &C, TFacade::TBeregnSumKundeOpfListe &A) {
        const auto &soeg = Hovedmodul::Given(A.soeg, "Søgningen");
        C.Server.Db.With([&](sqlite3 *Db) {
            // The search is copied to strip the paging from it: offset -1, forward and 0 rows make
            // Kundeopfoelgning go through every customer that the filters let in.
            auto alle = std::make_shared<fakturering::TKundeOpfoelgningSoegeParamState>(soeg);
            alle->setOffset(-1);
            alle->setFremad(true);
            alle->setAntal(0);
            qint64 saldo = 0;
            qint64 forfaldent = 0;
            const std::vector<TOpfoelgning> raekker = Kundeopfoelgning(Db, *alle);
            for (const TOpfoelgning &o : raekker) {
                saldo += o.SaldoOere;
                // The overdue amounts exist only as kroner in the row, so they are turned back
                // into øre before they are added.
                forfaldent += Oere(o.Raekke->saldoUnderEnMd()) + Oere(o.Raekke->saldoOverEnMd());
            }
            throw Hovedmodul::Afvisning(
                Db, kSumKundeopfoelgning, {}, {}, {QString::number(raekker.size()), Kr(saldo), Kr(forfaldent)});
        });
    });

    Facade.listKladder(TAccess::Read, [](TCall &C, TFacade::TListKladder &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            fakturering::KladdeStateArray result;
            // The last argument lets in every draft, without regard to overfoert_til.
            for (const TRaekke &r : KundensBlanketter(Db, A.sysNr, A.kundeNr, kKladde, true)) {
                auto k = std::make_shared<fakturering::TKladdeState>();
                SaetTotaler(*k, r);
                k->setFakturaDato(r.Dato);
                result.append(k);
            }
            return result;
        });
    });

    Facade.listOrdrer(TAccess::Read, [](TCall &C, TFacade::TListOrdrer &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            fakturering::OrdreStateArray result;
            for (const TRaekke &r : KundensBlanketter(Db, A.sysNr, A.kundeNr, kOrdre, A.alle)) {
                auto o = std::make_shared<fakturering::TOrdreState>();
                SaetTotaler(*o, r);
                o->setOrdreDato(r.Dato);
                o->setOrdreNummer(r.OrdreNummer);
                o->setOrdreLaast(r.OrdreLaast);
                o->setOverfoertTilFaktura(r.OverfoertTil > 0);
                // The number stays 0 until the form that took the order has been posted.
                if (r.OverfoertTil > 0)
                    o->setOverfoertTilFakturaNr(FindRaekke(Db, r.OverfoertTil)->FakturaNr);
                result.append(o);
            }
            return result;
        });
    });

    Facade.setbetalt(TAccess::Change(Right::Stored("blanketId", kBlanketSted)), [](TCall &C, TFacade::TSetbetalt &A) {
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            // Needed because an UPDATE that matches no row succeeds silently, and the client would
            // believe that the mark was set.
            if (!FindRaekke(Db, Hovedmodul::RowOfId(A.blanketId)))
                throw Hovedmodul::Afvisning(Db, kBlanketUkendt, A.blanketId);
            // Sets the user's mark alone and writes no posting. While it is set, Rester answers 0
            // for the form; once it is taken off, the postings decide again.
            TSqlStatement(Db, "UPDATE faktura_blanket SET betalt = ?2 WHERE id = ?1")
                .Bind(1, Hovedmodul::RowOfId(A.blanketId))
                .Bind(2, A.betalt ? 1 : 0)
                .Run();
        });
    });

    Facade.opdaterUdskrevet(
        TAccess::Change(Right::Stored("blanketId", kBlanketSted)), [](TCall &C, TFacade::TOpdaterUdskrevet &A) {
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                // An unknown id is refused here for the same reason as in setbetalt.
                if (!FindRaekke(Db, Hovedmodul::RowOfId(A.blanketId)))
                    throw Hovedmodul::Afvisning(Db, kBlanketUkendt, A.blanketId);
                TSqlStatement(Db, "UPDATE faktura_blanket SET udskrevet = ?2 WHERE id = ?1")
                    .Bind(1, Hovedmodul::RowOfId(A.blanketId))
                    .Bind(2, A.udskrevet ? 1 : 0)
                    .Run();
            });
        });

    Facade.opdaterUdskType(
        TAccess::Change(Right::Stored("blanketId", kBlanketSted)), [](TCall &C, TFacade::TOpdaterUdskType &A) {
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                if (!FindRaekke(Db, Hovedmodul::RowOfId(A.blanketId)))
                    throw Hovedmodul::Afvisning(Db, kBlanketUkendt, A.blanketId);
                // Changes the column alone; BlanketAf lays it over the layout in the stored value
                // at the next reading.
                TSqlStatement(Db, "UPDATE faktura_blanket SET udsk_layout = ?2 WHERE id = ?1")
                    .Bind(1, Hovedmodul::RowOfId(A.blanketId))
                    .Bind(2, A.udskLayoutIdx)
                    .Run();
            });
        });

    // None found: a form with an empty id.
    Facade.hentNyesteFakturaPaaFakturaNrIPeriode(
        TAccess::Read, [](TCall &C, TFacade::THentNyesteFakturaPaaFakturaNrIPeriode &A) {
            A.Result = C.Server.Db.With([&](sqlite3 *Db) -> fakturering::BlanketState {
                // A bound of 0 leaves that end of the period open. If several posted forms share
                // the number, the latest date wins, and then the highest key.
                TSqlStatement q(Db,
                    std::string("SELECT ") + kBlanketKolonner
                        + " FROM faktura_blanket WHERE system_nummer = ?1 AND faktura_nr = ?2 AND bogfoert = 1 "
                          "AND (?3 = 0 OR faktura_dato >= ?3) AND (?4 = 0 OR faktura_dato <= ?4) "
                          "ORDER BY faktura_dato DESC, noegle DESC LIMIT 1");
                q.Bind(1, A.sysNr).Bind(2, A.fakturaNr).Bind(3, A.datoFra).Bind(4, A.datoTil);
                if (!q.Step())
                    return std::make_shared<TBlanketState>();
                return BlanketAf(LaesRaekke(q));
            });
        });
}

} // namespace Fakturering
