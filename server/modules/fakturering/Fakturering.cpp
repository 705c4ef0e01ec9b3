// The invoicing facade: the logos of the country, the districts and the properties. Every level offers
// the places 1 to 9; a place without a stored picture is listed empty. A logo's id names its place:
// "<district>-<system number>-<place>". And the sister sales product's invoices of a property, which the
// cash book matches payments with (the matching itself is the cash book's, KasseregistreringGem.cpp). The
// customers and items are FaktureringKunder.cpp's, the forms FaktureringBlanketter.cpp's, the terms,
// methods and master data FaktureringOpsaetning.cpp's and the demo's invoicing FaktureringDemo.cpp's. The
// module loads its demo data right after the cash book's, as its invoices post into the cash book, and
// before the modules whose demo data sum the postings.

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QString>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "StandinRights.h"
#include "StandinRows.h"
#include "StandinUsers.h"
#include "interfaces/fakturering/dk_kov_q27_fakturering_s.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_s.h"
#include "modules/StandinModules.h"
#include "modules/fakturering/Fakturering.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/kasseregistrering/Kasseregistrering.h"
#include "modules/sikkerhed/Sikkerhed.h"

namespace Fakturering {

namespace {

constexpr int kPladser = 9;
// The client refuses bigger pictures; the server holds to the same limit.
constexpr int kMaksBytes = 100 * 1024;
// The server's user types that the rules know.
constexpr int kSystemAdministrator = 1;
constexpr int kKonsulent = 10;
constexpr int kKredsAdministrator = 21;

struct TFejl
{
    int Code;
    const char *Text;
};

// Area 508 of the error texts; 1 is also the client's own refusal of a picture above 100 KB.
constexpr TFejl kForStort{1508001, "Logoet fylder mere end %s Kb og kan ikke indlæses."};
constexpr TFejl kNiveauUgyldigt{1508010, "Logoniveauet findes ikke."};
constexpr TFejl kAndetNiveau{1508011, "Logoet hører ikke til det niveau, der gemmes."};
constexpr TFejl kPladsUgyldig{1508012, "Logonummeret skal ligge fra 1 til 9."};
constexpr TFejl kIngenAdgang{1508013, "Du har ikke adgang til at ændre logoer på dette niveau."};
constexpr TRefusal kIngenLogoRet{kIngenAdgang.Code, kIngenAdgang.Text};

EStandinFault Refusal(const TFejl &Fejl, const QString &Detail = QString())
{
    QString text = QString::fromUtf8(Fejl.Text);
    if (text.contains(QLatin1String("%s")))
        text.replace(QLatin1String("%s"), Detail);
    return EStandinFault::InvalidState(text, Fejl.Code);
}

constexpr const char *kSchema[] = {
    R"(CREATE TABLE IF NOT EXISTS logo (
        kreds_nr INTEGER NOT NULL,
        system_nummer INTEGER NOT NULL,
        nr INTEGER NOT NULL,
        navn TEXT NOT NULL DEFAULT '',
        billede BLOB NOT NULL,
        fil_ext TEXT NOT NULL,
        sidst_anvendt INTEGER NOT NULL DEFAULT 0,
        ajour_dato INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL,
        PRIMARY KEY (kreds_nr, system_nummer, nr)))",
    // konto: basic account * 100 + sub-account, -1 for none; amounts in øre; matchet_postering: the
    // cash-book posting the invoice was matched with.
    R"(CREATE TABLE IF NOT EXISTS qiro_salgsfaktura (
        id TEXT PRIMARY KEY,
        system_nummer INTEGER NOT NULL,
        qiro_faktura_nr INTEGER NOT NULL,
        faktura_nr INTEGER NOT NULL,
        kunde_navn TEXT NOT NULL,
        konto INTEGER NOT NULL,
        bilag_nr INTEGER NOT NULL,
        faktura_dato INTEGER NOT NULL,
        pris_oere INTEGER NOT NULL,
        betalt_oere INTEGER NOT NULL DEFAULT 0,
        url_oprindelse TEXT NOT NULL DEFAULT ' ',
        url TEXT NOT NULL DEFAULT '',
        matchet_postering INTEGER))",
};

QString LogoId(int KredsNr, int SystemNummer, int Nr)
{
    return QStringLiteral("%1-%2-%3").arg(KredsNr).arg(SystemNummer).arg(Nr);
}

// A level exists: the country (0, 0), a district (its number, 0) or a property of that district.
void KontrollerNiveau(sqlite3 *Db, int KredsNr, int SystemNummer)
{
    if (KredsNr == 0 && SystemNummer == 0)
        return;
    if (KredsNr < 0 || SystemNummer < 0)
        throw Refusal(kNiveauUgyldigt);
    TSqlStatement q(Db,
        SystemNummer == 0 ? "SELECT 1 FROM kreds WHERE kreds_nr = ?1"
                          : "SELECT 1 FROM ejendom WHERE kreds_nr = ?1 AND system_nummer = ?2");
    q.Bind(1, KredsNr);
    if (SystemNummer != 0)
        q.Bind(2, SystemNummer);
    if (!q.Step())
        throw Refusal(kNiveauUgyldigt);
}

// The country's logos are the system administrator's; a district's also its administrator's and
// consultants'; a property's every user of its district.
void KontrollerAdgang(const TCall &C, int KredsNr, int SystemNummer)
{
    const int type = C.User ? C.User->UserType : 0;
    const int egenKreds = C.User ? C.User->KredsNr : -1;
    bool tilladt = type == kSystemAdministrator;
    if (KredsNr > 0 && SystemNummer == 0)
        tilladt = tilladt || ((type == kKredsAdministrator || type == kKonsulent) && egenKreds == KredsNr);
    if (KredsNr > 0 && SystemNummer > 0)
        tilladt = tilladt || egenKreds == KredsNr;
    if (!tilladt)
        throw Refusal(kIngenAdgang);
}

fakturering::LogoState LaesPlads(sqlite3 *Db, int KredsNr, int SystemNummer, int Nr)
{
    auto logo = std::make_shared<fakturering::TLogoState>();
    logo->setId(LogoId(KredsNr, SystemNummer, Nr));
    logo->setKredsNummer(KredsNr);
    logo->setSystemNummer(SystemNummer);
    logo->setNr(Nr);
    TSqlStatement q(Db,
        "SELECT navn AS navn, billede AS logo, fil_ext AS fileExt, sidst_anvendt AS sidstAnvendtDato, "
        "ajour_dato AS ajourDato, ajour_ini AS ajourIni FROM logo "
        "WHERE kreds_nr = ?1 AND system_nummer = ?2 AND nr = ?3");
    q.Bind(1, KredsNr).Bind(2, SystemNummer).Bind(3, Nr);
    if (q.Step())
        ReadMembers(q, *logo);
    return logo;
}

// The invoices of the search: the property's, in the date range (an empty date bounds nothing), with the
// invoice number, with the free text in the customer's name or as the invoice number, and for kind "0"
// only those not matched yet; by date and number.
fakturering::FakturaSalgListeStateArray SalgsFakturaer(
    sqlite3 *Db, const fakturering::TFakturaSalgListeSoegeParamState &S)
{
    Hovedmodul::KontrollerEjendom(Db, S.sysNr());
    TSqlStatement q(Db,
        "SELECT id, faktura_nr, kunde_navn, konto, bilag_nr, faktura_dato, pris_oere, betalt_oere, url_oprindelse, "
        "qiro_faktura_nr, url FROM qiro_salgsfaktura WHERE system_nummer = ?1 AND (?2 = 0 OR faktura_dato >= ?2) "
        "AND (?3 = 0 OR faktura_dato <= ?3) AND (?4 = 0 OR qiro_faktura_nr = ?4) "
        "AND (?5 = '' OR instr(lower(kunde_navn), lower(?5)) > 0 OR CAST(qiro_faktura_nr AS TEXT) = ?5) "
        "AND (?6 <> '0' OR matchet_postering IS NULL) ORDER BY faktura_dato, qiro_faktura_nr");
    q.Bind(1, S.sysNr())
        .Bind(2, S.fraDato())
        .Bind(3, S.tilDato())
        .Bind(4, S.fakturaNr())
        .Bind(5, S.kundeNavn().trimmed())
        .Bind(6, S.fakturaTypeSearch());
    fakturering::FakturaSalgListeStateArray fakturaer;
    while (q.Step()) {
        auto f = std::make_shared<fakturering::TFakturaSalgListeState>();
        const int konto = int(q.Int(3));
        f->setId(q.Text(0));
        f->setFakturaNrIdfelt2(int(q.Int(1)));
        f->setKundeNavn(q.Text(2));
        f->setKontoNr(konto);
        f->setKontoGrund(konto < 0 ? -1 : konto / 100);
        f->setKontoSpec(konto < 0 ? -1 : konto % 100);
        f->setBilagNr(int(q.Int(4)));
        f->setFakturaDato(int(q.Int(5)));
        f->setPrisIaltIncloms(double(q.Int(6)) / 100);
        f->setBetalt(double(q.Int(7)) / 100);
        const QString oprindelse = q.Text(8);
        f->setUrlOprindelse(oprindelse.isEmpty() ? QChar(u' ') : oprindelse.at(0));
        f->setQiroFakturaNr(int(q.Int(9)));
        f->setUrl(q.Text(10));
        fakturaer.append(f);
    }
    return fakturaer;
}

void RegisterHandlers(TDispatcher &D)
{
    auto &facade = D.Serve<TFacade>();
    facade.RequireOfProperty(kFaktureringTilladt);
    Fakturering::RegisterKunderVarer(facade);
    Fakturering::RegisterBlanketter(facade);
    Fakturering::RegisterOpsaetning(facade);
    Fakturering::RegisterPostNumre(D.Serve<hovedmodul::TStamoplysningerFacadeSkeleton>());

    facade.listQiroFakturaSalgsPosterTilBetalingsMatch(
        TAccess::Read, [](TCall &C, TFacade::TListQiroFakturaSalgsPosterTilBetalingsMatch &A) {
            const auto &soeg = Hovedmodul::Given(A.soeg, "Søgningen");
            A.Result = C.Server.Db.With([&soeg](sqlite3 *Db) { return SalgsFakturaer(Db, soeg); });
        });

    facade.hentLogoer(TAccess::Read, [](TCall &C, TFacade::THentLogoer &A) {
        if (A.nr < 0 || A.nr > kPladser)
            throw Refusal(kPladsUgyldig);
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            KontrollerNiveau(Db, A.kredsNummer, A.systemNummer);
            fakturering::LogoStateArray result;
            for (int nr = A.nr == 0 ? 1 : A.nr; nr <= (A.nr == 0 ? kPladser : A.nr); ++nr)
                result.append(LaesPlads(Db, A.kredsNummer, A.systemNummer, nr));
            return result;
        });
    });

    // Only the places marked changed are written: a picture replaces the stored one, an empty picture
    // empties the place.
    facade.saveLogoer(TAccess::Change(Right::ByPlace("kredsNummer", "systemNummer").Refusing(kIngenLogoRet)),
        [](TCall &C, TFacade::TSaveLogoer &A) {
            for (const fakturering::LogoState &l : A.logoer) {
                const fakturering::TLogoState &logo = Hovedmodul::Given(l, "Logoet");
                if (logo.kredsNummer() != A.kredsNummer || logo.systemNummer() != A.systemNummer)
                    throw Refusal(kAndetNiveau);
                if (logo.nr() < 1 || logo.nr() > kPladser)
                    throw Refusal(kPladsUgyldig);
                if (logo.aendret() && logo.logo().size() > kMaksBytes)
                    throw Refusal(kForStort, QString::number(kMaksBytes / 1024));
            }
            const QString ini = Hovedmodul::Initialer(C);
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                KontrollerNiveau(Db, A.kredsNummer, A.systemNummer);
                bool aendring = false;
                for (const fakturering::LogoState &logo : A.logoer)
                    aendring = aendring || logo->aendret();
                if (aendring)
                    KontrollerAdgang(C, A.kredsNummer, A.systemNummer);
                for (const fakturering::LogoState &logo : A.logoer) {
                    if (!logo->aendret())
                        continue;
                    if (logo->logo().isEmpty()) {
                        TSqlStatement(Db, "DELETE FROM logo WHERE kreds_nr = ?1 AND system_nummer = ?2 AND nr = ?3")
                            .Bind(1, A.kredsNummer)
                            .Bind(2, A.systemNummer)
                            .Bind(3, logo->nr())
                            .Run();
                        continue;
                    }
                    TSqlStatement(Db,
                        "INSERT OR REPLACE INTO logo (kreds_nr, system_nummer, nr, navn, billede, fil_ext, "
                        "sidst_anvendt, "
                        "ajour_dato, ajour_ini) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)")
                        .Bind(1, A.kredsNummer)
                        .Bind(2, A.systemNummer)
                        .Bind(3, logo->nr())
                        .Bind(4, logo->navn())
                        .BindBlob(5, logo->logo())
                        .Bind(6, logo->fileExt())
                        .Bind(7, logo->sidstAnvendtDato())
                        .Bind(8, Hovedmodul::Today())
                        .Bind(9, ini)
                        .Run();
                }
            });
        });
}

void CreateSchema(sqlite3 *Db)
{
    for (const char *sql : kSchema)
        TSqlStatement(Db, sql).Run();
    Fakturering::CreateKunderVarerSchema(Db);
    Fakturering::CreateBlanketSchema(Db);
    Fakturering::CreateOpsaetningSchema(Db);
}

// A small picture in the bitmap format: Width x Height pixels of 24 bits, rows bottom up, each padded to
// four bytes; a green field with a darker border.
QByteArray Bitmap(int Width, int Height)
{
    const int rowBytes = (Width * 3 + 3) / 4 * 4;
    const int dataBytes = rowBytes * Height;
    QByteArray bmp;
    const auto le = [&bmp](quint32 Value, int Bytes) {
        for (int i = 0; i < Bytes; ++i)
            bmp.append(char((Value >> (8 * i)) & 0xFF));
    };
    bmp.append("BM");
    le(quint32(54 + dataBytes), 4);
    le(0, 4);
    le(54, 4);
    le(40, 4);
    le(quint32(Width), 4);
    le(quint32(Height), 4);
    le(1, 2);
    le(24, 2);
    le(0, 4);
    le(quint32(dataBytes), 4);
    le(2835, 4);
    le(2835, 4);
    le(0, 4);
    le(0, 4);
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const bool kant = x == 0 || y == 0 || x == Width - 1 || y == Height - 1;
            // Blue, green, red.
            bmp.append(char(kant ? 0x20 : 0x40));
            bmp.append(char(kant ? 0x60 : 0xB0));
            bmp.append(char(kant ? 0x20 : 0x50));
        }
        bmp.append(QByteArray(rowBytes - Width * 3, '\0'));
    }
    return bmp;
}

// Østergård's mark for its invoices: a red barn under a low sun on a green field, as a JPEG (the client's
// logo places take bitmaps, icons and JPEG files).
QByteArray GaardLogo()
{
    QImage billede(160, 80, QImage::Format_RGB32);
    billede.fill(QColor(0xF6, 0xF1, 0xE4));
    QPainter p(&billede);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF2, 0xB1, 0x34));
    p.drawEllipse(QPointF(124, 26), 14, 14);
    p.setBrush(QColor(0x4E, 0x8A, 0x3E));
    p.drawRect(0, 62, 160, 18);
    p.setBrush(QColor(0xA8, 0x2E, 0x26));
    p.drawRect(30, 36, 64, 28);
    p.drawPolygon(QPolygonF({QPointF(24, 38), QPointF(62, 14), QPointF(100, 38)}));
    p.setBrush(QColor(0xF6, 0xF1, 0xE4));
    p.drawRect(54, 46, 16, 18);
    p.end();
    QByteArray png;
    QBuffer ud(&png);
    ud.open(QIODevice::WriteOnly);
    billede.save(&ud, "JPEG", 90);
    return png;
}

// Demo: district 4 has a logo in place 1, and so has Østergård (5001).
void SeedDemo(sqlite3 *Db)
{
    TSqlStatement(Db,
        "INSERT INTO logo (kreds_nr, system_nummer, nr, navn, billede, fil_ext, ajour_dato, ajour_ini) "
        "VALUES (4, 0, 1, ?1, ?2, 'BMP', ?3, 'DEMO')")
        .Bind(1, QStringLiteral("Demo Landboforening"))
        .BindBlob(2, Bitmap(48, 24))
        .Bind(3, Hovedmodul::Today())
        .Run();
    TSqlStatement(Db,
        "INSERT INTO logo (kreds_nr, system_nummer, nr, navn, billede, fil_ext, ajour_dato, ajour_ini) "
        "VALUES (4, 5001, 1, ?1, ?2, 'JPG', ?3, 'DEMO')")
        .Bind(1, QString::fromUtf8("Østergård"))
        .BindBlob(2, GaardLogo())
        .Bind(3, Hovedmodul::Today())
        .Run();
    // Vestergård (5002) sells in the sister product: three invoices waiting for their payment, one with its
    // document, and one paid and matched last year.
    const int sidsteAar = (Kasseregistrering::AktueltAar() - 1) * 10000;
    const int iAar = Kasseregistrering::AktueltAar() * 10000;
    const struct
    {
        int QiroNr;
        const char *Kunde;
        int Konto;
        int Dato;
        qint64 Oere;
        const char *Url;
        bool Matchet;
    } fakturaer[] = {
        {7001, "Hansens Kornhandel A/S", 101000, sidsteAar + 815, 4875000, "", false},
        {7002, "Nordjysk Slagteri", 111000, sidsteAar + 1120, 11250000, "https://pelvar.example/faktura?ID=7002",
            false},
        {7003, "Hansens Kornhandel A/S", 101005, iAar + 105, 2312500, "", false},
        {6999, "Mejeriet Vesthimmerland", 121000, sidsteAar + 1001, 987500, "", true},
    };
    for (const auto &f : fakturaer) {
        TSqlStatement indsaet(Db,
            "INSERT INTO qiro_salgsfaktura (id, system_nummer, qiro_faktura_nr, faktura_nr, kunde_navn, konto, "
            "bilag_nr, "
            "faktura_dato, pris_oere, betalt_oere, url_oprindelse, url, matchet_postering) "
            "VALUES (?1, 5002, ?2, ?2, ?3, ?4, ?2, ?5, ?6, ?7, ?8, ?9, ?10)");
        indsaet.Bind(1, QStringLiteral("Q%1").arg(f.QiroNr))
            .Bind(2, f.QiroNr)
            .Bind(3, QString::fromUtf8(f.Kunde))
            .Bind(4, f.Konto)
            .Bind(5, f.Dato)
            .Bind(6, f.Oere)
            .Bind(7, f.Matchet ? f.Oere : 0)
            .Bind(8, QString(*f.Url ? QStringLiteral("D") : QStringLiteral(" ")))
            .Bind(9, QString::fromUtf8(f.Url));
        if (f.Matchet)
            indsaet.Bind(10, 0);
        else
            indsaet.BindNull(10);
        indsaet.Run();
    }
    Fakturering::SeedFaktureringDemo(Db);
}

} // namespace

void KontrollerAendring(const TCall &C, sqlite3 *Db, int SysNr)
{
    if (!RightAllows(Db, Right::Property("sysNr"), Sikkerhed::SessionUser(C, Db), TPlace{-1, SysNr}))
        throw EStandinFault::InvalidState(QString::fromUtf8(kNoAccess.Text), kNoAccess.Code);
    TStandinSkeleton::RequirePropertyCondition(Db, kFaktureringTilladt, SysNr);
}

} // namespace Fakturering

extern const TStandinModule FaktureringModule;
const TStandinModule FaktureringModule
    = {"fakturering", &Fakturering::RegisterHandlers, &Fakturering::CreateSchema, &Fakturering::SeedDemo};
