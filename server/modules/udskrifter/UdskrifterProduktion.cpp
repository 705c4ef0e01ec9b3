// The production of printouts: the annual report of a property as print lines from the balances its
// operating statement shows, packed and zipped in parts, the one-page PDF documents of the other orders,
// the overview rows they are stored as and the print log.

#include "modules/udskrifter/UdskrifterProduktion.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <QDate>
#include <QTime>

#include <sqlite3.h>
#include <zip.h>

#include "StandinDatabase.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/kontoplan/Kontoplan.h"
#include "modules/opgoerelsebilleder/OpgoerelseBilleder.h"
#include "modules/opgoerelsebilleder/OpgoerelseBillederPreview.h"
#include "platform/Kalender.h"

namespace Udskrifter {

namespace {

// A record is one carriage control column, ten columns of meta and then the fields from column 12;
// the constructor of TPrintLinie fills it with blanks to this length.
constexpr int kLinieLaengde = 193;
// Records of one part: its count has three digits.
constexpr int kLinierPrDel = 999;
// Records of a page below its heading, before the footer.
constexpr int kLinierPrSide = 48;
// The first byte of a packed part, followed by the three-digit count of its records.
constexpr char kPakket = 30;
// Stands for a run of blanks whose length follows in three digits. TPrintLinie::Felt blanks
// control characters, so a field's text cannot bring this byte into a record.
constexpr char kBlanke = 31;
// A shorter run of blanks is kept as it stands: its code would be as long.
constexpr int kKortesteRun = 5;

// CreateProduktionSchema runs these in order, and each one leaves a table that is already there as
// it is. A new column in a statement therefore does not reach a database that has the table. In
// udskrift_oversigt a printout's dokument is NULL, as its lines are in udskrift_oversigt_del,
// while a document has its bytes in the row itself.
constexpr const char *kProduktionSchema[] = {
    // One row per produced printout or document; udskrift_id of an "AFP" row is its own id.
    R"(CREATE TABLE IF NOT EXISTS udskrift_oversigt (
        id INTEGER PRIMARY KEY,
        system_nummer INTEGER NOT NULL,
        kreds_nr INTEGER NOT NULL,
        udskrift_nr INTEGER NOT NULL,
        udskrift_navn TEXT NOT NULL,
        udgave TEXT NOT NULL,
        maerke TEXT NOT NULL DEFAULT '',
        fejl TEXT NOT NULL DEFAULT ' ',
        print_kov TEXT NOT NULL DEFAULT '',
        print_kov_niv TEXT NOT NULL DEFAULT ' ',
        print_lok TEXT NOT NULL DEFAULT '',
        print_lok_niv TEXT NOT NULL DEFAULT ' ',
        fra_side INTEGER NOT NULL DEFAULT 0,
        fra_side_niv TEXT NOT NULL DEFAULT ' ',
        til_side INTEGER NOT NULL DEFAULT 0,
        til_side_niv TEXT NOT NULL DEFAULT ' ',
        antal INTEGER NOT NULL DEFAULT 0,
        dannet_dato INTEGER NOT NULL,
        dannet_klok INTEGER NOT NULL,
        slette_dato INTEGER NOT NULL DEFAULT 0,
        slette_dato_niv TEXT NOT NULL DEFAULT ' ',
        overfoert TEXT NOT NULL DEFAULT ' ',
        periode_fra INTEGER NOT NULL,
        periode_til INTEGER NOT NULL,
        pdf_anfordret INTEGER NOT NULL DEFAULT 0,
        ajour_ini TEXT NOT NULL,
        landmand INTEGER NOT NULL DEFAULT 0,
        udskriftstype TEXT NOT NULL,
        pdf_arkiv INTEGER NOT NULL DEFAULT 0,
        pdf_mail INTEGER NOT NULL DEFAULT 0,
        pdf_udskrevet INTEGER NOT NULL DEFAULT 0,
        budget INTEGER NOT NULL DEFAULT 0,
        antal_sider INTEGER NOT NULL DEFAULT 1,
        ajour_dato INTEGER NOT NULL DEFAULT 0,
        dokument BLOB,
        dokument_tekst TEXT NOT NULL DEFAULT ''))",
    // Remark documents the document editor wrote for a budget remark.
    R"(CREATE TABLE IF NOT EXISTS dlf_export (
        id INTEGER PRIMARY KEY,
        budget_bemerkning_id TEXT NOT NULL,
        indhold BLOB NOT NULL,
        tekst TEXT NOT NULL,
        ajour_dato INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL))",
    // Named after its row's table, so a copy of a property's tables in name order copies the row first.
    R"(CREATE TABLE IF NOT EXISTS udskrift_oversigt_del (
        udskrift_id INTEGER NOT NULL REFERENCES udskrift_oversigt ON DELETE CASCADE,
        del_nr INTEGER NOT NULL,
        fra_side INTEGER NOT NULL,
        fra_linie INTEGER NOT NULL,
        til_side INTEGER NOT NULL,
        til_linie INTEGER NOT NULL,
        linier BLOB NOT NULL,
        PRIMARY KEY (udskrift_id, del_nr)))",
    R"(CREATE TABLE IF NOT EXISTS udskrift_log (
        id INTEGER PRIMARY KEY,
        system_nummer INTEGER NOT NULL,
        bst_nr INTEGER NOT NULL,
        udgave TEXT NOT NULL,
        udgave_navn TEXT NOT NULL,
        periode_fra INTEGER NOT NULL,
        periode_til INTEGER NOT NULL,
        bestil_dato INTEGER NOT NULL,
        bestil_klok INTEGER NOT NULL,
        ajour_dato INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL))",
    // The logged orders whose figures went to UBX, with the level the user accepted.
    R"(CREATE TABLE IF NOT EXISTS ubx_overfoersel (
        id INTEGER PRIMARY KEY,
        system_nummer INTEGER NOT NULL,
        log_id INTEGER NOT NULL,
        niveau INTEGER NOT NULL,
        periode_fra INTEGER NOT NULL,
        periode_til INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL))",
};

// Dates are whole numbers written yyyymmdd, so 20250101 becomes 01.01.2025. ProducerBestilling
// puts an empty text for a zero date instead of calling this.
QString DatoTekst(int Dato)
{
    return Hovedmodul::AfDato(Dato).toString(QStringLiteral("dd.MM.yyyy"));
}

// ddmmyy, as the footer shows a date.
QString KortDato(int Dato)
{
    return Hovedmodul::AfDato(Dato).toString(QStringLiteral("ddMMyy"));
}

// Pads with zeros to at least Bredde characters but does not cut: 7 in three gives 007, while 1234
// in three stays 1234. Callers that need a fixed width must limit the number themselves.
QString Ciffer(qint64 Tal, int Bredde)
{
    return QStringLiteral("%1").arg(Tal, Bredde, 10, QChar(u'0'));
}

// The place of a printout: its property's district, or the district of a district's order.
int KredsAf(sqlite3 *Db, int SystemNummer, int KredsNummer)
{
    TSqlStatement q(Db, "SELECT kreds_nr FROM ejendom WHERE system_nummer = ?1");
    q.Bind(1, SystemNummer);
    // A number without a property row falls back to KredsNummer. Callers that have no district to
    // give pass -1, which is then what they get back.
    return q.Step() ? int(q.Int(0)) : KredsNummer;
}

// Builds the ten meta characters by position: three of ident, then size, style, kind and digit,
// two blanks and the spacing. Meta("O10", ' ', 'F', 'O', '2', '*') gives "O10 FO2  *". A shorter
// ident is filled with blanks and a longer one cut, so the later positions do not move.
std::string Meta(
    const char *Ident, char Stoerrelse = ' ', char Stil = ' ', char Art = ' ', char Ciffer = ' ', char Afstand = ' ')
{
    std::string meta(Ident);
    meta.resize(3, ' ');
    return meta + Stoerrelse + Stil + Art + Ciffer + "  " + Afstand;
}

TPrintLinie Linie(const std::string &Meta, bool NySide = false)
{
    return TPrintLinie(Meta.c_str(), NySide);
}

// What every footer of a printout shows.
struct TFod
{
    QChar Udgave;
    int Fra = 0;
    int Til = 0;
    int Dato = 0;
    // Written hhmmss as Klokken gives it; the footer drops the seconds, so 134559 prints as 1345.
    int Klok = 0;
    int SystemNummer = 0;
    int Kreds = 0;
    int Bestilling = 0;
    QString Navn;
};

// The footer is a record like the others but is not counted among the 48 of a page. Felt cuts each
// value to its columns, so a system number shows at most four characters and a name 18.
QByteArray Fodlinie(const TFod &F)
{
    return TPrintLinie("B00", false)
        .Felt(12, 1, QString(F.Udgave))
        .Felt(13, 6, KortDato(F.Fra))
        .Felt(19, 6, KortDato(F.Til))
        .Felt(25, 6, KortDato(F.Dato))
        .Felt(31, 4, Ciffer(F.Klok / 100, 4))
        .Felt(37, 4, QString::number(F.SystemNummer))
        .Felt(41, 2, Ciffer(F.Kreds, 2))
        .Felt(43, 3, Ciffer(F.Bestilling, 3))
        .Felt(46, 18, F.Navn)
        .Bytes();
}

// The pages after the first Foregaaende: each with a heading (H00: the section's number, the page number,
// the title) and a footer; a page that runs full goes on on a new page under the same heading.
class TSider
{
public:
    // FSide counts on from the pages before, so with Foregaaende 2 the first NySide makes page 3.
    // FSide above FForegaaende is also the sign that a page is open and still lacks its footer.
    TSider(TFod Fod, int Foregaaende)
        : FFod(std::move(Fod))
        , FSide(Foregaaende)
        , FForegaaende(Foregaaende)
    { }

    int Side() const { return FSide; }
    int SystemNummer() const { return FFod.SystemNummer; }

    // Closes the open page, if there is one, and starts the next. Tilfoej calls it when a page is
    // full, and the report calls it for each new section.
    void NySide(int Afsnit, const QString &Titel, const TPrintLinier &Overskrift = {})
    {
        if (FSide > FForegaaende)
            FLinier.push_back(Fodlinie(FFod));
        ++FSide;
        // Kept so that Tilfoej can repeat the heading on a following page. It passes these same
        // fields by reference, so the assignments then copy a field to itself, which QString and
        // std::vector allow.
        FAfsnit = Afsnit;
        FTitel = Titel;
        FOverskrift = Overskrift;
        FLinier.push_back(Linie(Meta("H00"), true)
                              .Felt(12, 3, Afsnit > 0 ? QString::number(Afsnit) : QString(), true)
                              .Felt(15, 4, QString::number(FSide), true)
                              .Felt(19, 45, Titel)
                              .Bytes());
        for (const QByteArray &l : Overskrift)
            FLinier.push_back(l);
        // Counts only what Tilfoej adds; the H00 record and the column headings are outside the
        // 48.
        FPaaSiden = 0;
    }

    // Wraps the line in a list, so that single lines and groups go through the same page break.
    void Tilfoej(const QByteArray &L) { Tilfoej(TPrintLinier{L}); }

    // Lines kept together on one page.
    void Tilfoej(const TPrintLinier &Linier)
    {
        // The break comes before the group, not inside it: with 46 records on the page, a sum and
        // its two rules would make 49, so all three go to the next page. A group is not split, so
        // it should hold at most 48 records. NySide must have been called once before, or the
        // lines would stand under no heading.
        if (FPaaSiden + qsizetype(Linier.size()) > kLinierPrSide)
            NySide(FAfsnit, FTitel, FOverskrift);
        FLinier.insert(FLinier.end(), Linier.begin(), Linier.end());
        FPaaSiden += qsizetype(Linier.size());
    }

    // Writes the last page's footer, which no following NySide will do, and hands the lines over
    // by move. Call it once, after the last line.
    TPrintLinier Afslut()
    {
        if (FSide > FForegaaende)
            FLinier.push_back(Fodlinie(FFod));
        return std::move(FLinier);
    }

private:
    TFod FFod;
    TPrintLinier FLinier;
    TPrintLinier FOverskrift;
    QString FTitel;
    int FSide;
    int FForegaaende;
    int FAfsnit = 0;
    // Records added to the open page since its heading.
    qsizetype FPaaSiden = 0;
};

// The column headings over the account lines: the note, this year and last year.
TPrintLinier Kolonneoverskrift(int Aar)
{
    // The three records differ in the digit of the column they head. They are given to NySide as
    // its Overskrift, which makes them come again on each page the section runs on to.
    return {Linie(Meta("O10", ' ', 'F', 'O', '1', '0')).Felt(12, 60, QStringLiteral("Note")).Bytes(),
        Linie(Meta("O10", ' ', 'F', 'O', '2', '*')).Felt(12, 60, QString::number(Aar)).Bytes(),
        Linie(Meta("O10", ' ', 'F', 'O', '3', '*')).Felt(12, 60, QString::number(Aar - 1)).Bytes()};
}

// Both amounts are in øre and are printed as whole kroner, right-aligned so that their digits
// stand under each other in columns 34 to 45 and 46 to 57. The account's name has its own field
// far to the right, from column 130.
QByteArray Kontolinie(
    const std::string &Meta, const QString &Konto, const QString &Note, qint64 Nu, qint64 Sidst, const QString &Tekst)
{
    return Linie(Meta)
        .Felt(12, 7, Konto)
        .Felt(19, 15, Note, true)
        .Felt(34, 12, Beloeb(Nu), true)
        .Felt(46, 12, Beloeb(Sidst), true)
        .Felt(130, 50, Tekst)
        .Bytes();
}

// A sum under the rules of both amount columns, drawn at the same height.
TPrintLinier MedStreger(const QByteArray &Sum)
{
    // Returned as one group so that Tilfoej keeps the rules and their sum on the same page.
    return {Linie(Meta("010", ' ', ' ', 'V', '2')).Bytes(), Linie(Meta("010", ' ', ' ', 'V', '3', '*')).Bytes(), Sum};
}

// The field Q2701 starts in column 10 and so covers the last two meta columns, which a
// three-letter ident leaves blank. It marks the place of a note; the note's code and text follow
// from column 16, cut at 120 characters together.
QByteArray Markoer(const QString &Note, const QString &Tekst)
{
    return TPrintLinie("001")
        .Felt(10, 5, QStringLiteral("Q2701"))
        .Felt(16, 120, Note + QLatin1Char(' ') + Tekst)
        .Bytes();
}

struct TNote
{
    QString Kode;
    QString Tekst;
};

// The notes of the annual report, numbered in order.
std::vector<TNote> Noter(sqlite3 *Db)
{
    // The order by code fixes the numbers, since a note's number is its index in this list plus
    // one.
    std::vector<TNote> noter;
    TSqlStatement q(Db, "SELECT note, tekst FROM bem_note WHERE bestillings_nummer = 600 ORDER BY note");
    while (q.Step())
        noter.push_back({q.Text(0), q.Text(1)});
    return noter;
}

// Writes the groups, sums and note markers of the annual report into a TSider and remembers which
// notes have been placed. It holds references to the balances and the pages, so both must outlive
// it. The order of the calls is the order on paper.
class TAarsrapport
{
public:
    TAarsrapport(sqlite3 *Db, const OpgoerelseBillederPreview::TAar &Aar, TSider &Sider)
        : FDb(Db)
        , FAar(Aar)
        , FSider(Sider)
        , FNoter(Noter(Db))
        , FKontoplan(Kontoplan::EjendommensKontoplan(Db, Sider.SystemNummer()))
        , FNiveau(Kontoplan::FindNiveau(Db, -1, Sider.SystemNummer()))
    { }

    // The number of a note, whose marker goes here: N1 the accounting policies at the results, N2 the
    // turnover, N3 the fixed assets.
    QString Note(const char *Kode)
    {
        // Has two effects: it writes the marker at the current place on the page and returns the
        // number for the sum line. A code missing from bem_note writes nothing and returns an
        // empty text, which leaves the note column blank.
        for (std::size_t i = 0; i < FNoter.size(); ++i) {
            if (FNoter[i].Kode == QLatin1String(Kode)) {
                FSider.Tilfoej(Markoer(FNoter[i].Kode, FNoter[i].Tekst));
                FVist.push_back(i);
                return QString::number(i + 1);
            }
        }
        return QString();
    }

    // The notes no group took, at the end.
    void OevrigeNoter()
    {
        // Must come after the last call of Note, because a note placed later would get a second
        // marker.
        for (std::size_t i = 0; i < FNoter.size(); ++i)
            if (std::find(FVist.begin(), FVist.end(), i) == FVist.end())
                FSider.Tilfoej(Markoer(FNoter[i].Kode, FNoter[i].Tekst));
    }

    // The group's heading, an account line for each account with a balance in either year, and its sum.
    std::pair<qint64, qint64> Gruppe(const OpgoerelseBillederPreview::TGruppe &G, const QString &Note = QString())
    {
        const QString tekst = QString::fromUtf8(G.Tekst);
        FSider.Tilfoej(Linie(Meta("001", ' ', 'F', ' ', ' ', '0')).Felt(12, 120, tekst).Bytes());
        // Gathers the accounts of both years in one ordered list, with this year's balance as the
        // value.
        OpgoerelseBillederPreview::TSaldi konti;
        for (auto s = FAar.Nu.lower_bound(G.Fra); s != FAar.Nu.end() && s->first <= G.Til; ++s)
            konti[s->first] += s->second;
        // try_emplace leaves an account that is already there alone, so a balance of 500 this year
        // is not lost. An account that has a balance only last year comes in with 0 and still gets
        // its line.
        for (auto s = FAar.Sidst.lower_bound(G.Fra); s != FAar.Sidst.end() && s->first <= G.Til; ++s)
            konti.try_emplace(s->first, 0);
        for (const auto &[konto, nu] : konti) {
            const auto sidst = FAar.Sidst.find(konto);
            const qint64 sidstBeloeb = sidst == FAar.Sidst.end() ? 0 : sidst->second;
            // An account may be in the balances with zero in both years; it would only fill the
            // page.
            if (nu == 0 && sidstBeloeb == 0)
                continue;
            // An account number is four digits and a two-digit suffix in one number: 640015 is
            // shown as 6400-15.
            FSider.Tilfoej(
                Kontolinie(Meta("010"), QStringLiteral("%1-%2").arg(Ciffer(konto / 100, 4), Ciffer(konto % 100, 2)),
                    QString(), nu, sidstBeloeb, Kontoplan::KontoTekst(FDb, FKontoplan, FNiveau, konto)));
        }
        // The sum is asked from the balances and not added from the printed lines, which are each
        // rounded to kroner. Two accounts of 50 øre print as 1 and 1, while their sum prints as 1.
        const qint64 nu = FAar.NuAf(G);
        const qint64 sidst = FAar.SidstAf(G);
        FSider.Tilfoej(MedStreger(
            Kontolinie(Meta("010", ' ', 'F'), QString(), Note, nu, sidst, tekst + QStringLiteral(" i alt"))));
        // This year's sum first and last year's second, in øre, so that the caller can add groups
        // together before rounding.
        return {nu, sidst};
    }

    // A total over several groups, drawn like a group's sum but without a note number.
    void Sum(const QString &Tekst, qint64 Nu, qint64 Sidst)
    {
        FSider.Tilfoej(
            MedStreger(Kontolinie(Meta("010", ' ', 'F', ' ', ' ', '0'), QString(), QString(), Nu, Sidst, Tekst)));
    }

private:
    sqlite3 *FDb;
    const OpgoerelseBillederPreview::TAar &FAar;
    TSider &FSider;
    std::vector<TNote> FNoter;
    // Indexes into FNoter of the notes whose marker has been written; OevrigeNoter writes the
    // others.
    std::vector<std::size_t> FVist;
    int FKontoplan;
    Kontoplan::TNiveau FNiveau;
};

// Fills with dots to 45 characters, the width of the field that takes it: "Balance" gets one blank
// and 37 dots. A title of 45 characters or more gets no dots, and Felt cuts it.
QString Leder(const QString &Tekst)
{
    QString linie = Tekst + u' ';
    while (linie.size() < 45)
        linie += u'.';
    return linie;
}

// The packed form has no separators, so a number must take exactly three digits. Tal must lie
// between 0 and 999; Pak checks its counts before they come here.
void SaetCifre(QByteArray &Ud, qint64 Tal)
{
    Ud += Ciffer(Tal, 3).toLatin1();
}

// Adds a file's bytes to a zip in memory; the bytes must live until the zip is closed.
void TilfoejZip(zip_t *Zip, const std::string &Navn, const QByteArray &Indhold)
{
    // The last argument, 0, tells libzip not to free the bytes, which belong to the caller. They
    // are first read when the zip is closed.
    zip_source_t *kilde = zip_source_buffer(Zip, Indhold.constData(), zip_uint64_t(Indhold.size()), 0);
    if (!kilde || zip_file_add(Zip, Navn.c_str(), kilde, ZIP_FL_ENC_RAW) < 0) {
        // The zip owns the source only after it has been added, so on failure it is freed here.
        // Freeing a null source does nothing.
        zip_source_free(kilde);
        throw std::runtime_error("zip: " + Navn + ": " + zip_strerror(Zip));
    }
}

// Sets a backslash before parentheses and backslashes, which would otherwise end or change the PDF
// string: "a(b" becomes "a\(b". Other bytes go in as they are, in Latin-1.
QByteArray PdfTekst(const QString &Tekst)
{
    QByteArray ud;
    for (const char c : Tekst.toLatin1()) {
        if (c == '(' || c == ')' || c == '\\')
            ud += '\\';
        ud += c;
    }
    return ud;
}

// A zipped part and the number of records it holds.
struct TDel
{
    QByteArray Zip;
    // The number GemDele uses to work out which lines and pages the part covers; it is not read
    // back from the zip.
    std::size_t Linier;
};

void GemDele(sqlite3 *Db, long long Id, const std::vector<TDel> &Dele, const TPrintLinier &Linier)
{
    int side = 0;
    std::size_t start = 0;
    for (std::size_t del = 0; del < Dele.size(); ++del) {
        // The counts of the parts should add up to the size of Linier; the limit only keeps a
        // count that is too large from reading past the end.
        const std::size_t slut = std::min(Linier.size(), start + Dele[del].Linier);
        // side is the number of pages begun before this part. A part that opens with a new page
        // starts on the next one, else it goes on with the page the previous part ended in.
        const int fraSide = side + (start < Linier.size() && Linier[start].startsWith('1') ? 1 : 0);
        for (std::size_t i = start; i < slut; ++i)
            if (Linier[i].startsWith('1'))
                ++side;
        // A printout without any page start is stored as page 1, not 0. An empty printout has
        // fra_linie 1 and til_linie 0.
        TSqlStatement(Db,
            "INSERT INTO udskrift_oversigt_del (udskrift_id, del_nr, fra_side, fra_linie, til_side, til_linie, linier) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)")
            .Bind(1, qint64(Id))
            .Bind(2, int(del) + 1)
            .Bind(3, std::max(fraSide, 1))
            .Bind(4, qint64(start) + 1)
            .Bind(5, std::max(side, 1))
            .Bind(6, qint64(slut))
            .BindBlob(7, Dele[del].Zip)
            .Run();
        start = slut;
    }
}

// The values of a row in udskrift_oversigt that its producer decides. It is filled by position in
// several places below, so a new field must go at the end or be added to all of them.
struct TRaekke
{
    int SystemNummer;
    // Used only when SystemNummer has no property row; a property's own district goes before it.
    int KredsNummer;
    int Bestilling;
    QString Navn;
    QChar Udgave;
    int Fra;
    int Til;
    QString Initialer;
    QString Type;
    int Sider = 1;
};

// Inserts the overview row with the present date and time and returns its id. The date is bound
// once as ?6 and used both for dannet_dato and ajour_dato.
long long NyRaekke(sqlite3 *Db, const TRaekke &R, const QByteArray &Dokument)
{
    TSqlStatement q(Db,
        "INSERT INTO udskrift_oversigt (system_nummer, kreds_nr, udskrift_nr, udskrift_navn, udgave, dannet_dato, "
        "dannet_klok, periode_fra, periode_til, ajour_ini, udskriftstype, antal_sider, dokument, ajour_dato) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?6)");
    q.Bind(1, R.SystemNummer)
        .Bind(2, KredsAf(Db, R.SystemNummer, R.KredsNummer))
        .Bind(3, R.Bestilling)
        .Bind(4, R.Navn)
        .Bind(5, QString(R.Udgave))
        .Bind(6, Hovedmodul::Today())
        .Bind(7, Klokken())
        .Bind(8, R.Fra)
        .Bind(9, R.Til)
        .Bind(10, R.Initialer)
        .Bind(11, R.Type)
        .Bind(12, R.Sider);
    // A null array, as GemZippet passes, means that there is no document in the row. An array that
    // is empty but not null counts as a document.
    if (Dokument.isNull())
        q.BindNull(13);
    else
        q.BindBlob(13, Dokument);
    q.Run();
    // The id is that of the connection's latest insert, so no other insert may come between.
    return sqlite3_last_insert_rowid(Db);
}

// Counts the records with '1' in the first column, the same sign of a new page that GemDele goes
// by.
int Sider(const TPrintLinier &Linier)
{
    return int(std::count_if(Linier.begin(), Linier.end(), [](const QByteArray &L) { return L.startsWith('1'); }));
}

// Every part of the printout zipped with its packed text.
long long GemZippet(sqlite3 *Db, const TRaekke &R, const TPrintLinier &Linier, const std::vector<TDel> &Dele)
{
    // Type and page count are set here whatever the caller put in R. The row must be inserted
    // before the parts, since they refer to its id.
    TRaekke raekke = R;
    raekke.Type = QStringLiteral("AFP");
    raekke.Sider = Sider(Linier);
    const long long id = NyRaekke(Db, raekke, QByteArray());
    GemDele(Db, id, Dele, Linier);
    return id;
}

// Cuts at 999 records without regard to pages: 2000 lines become parts of 999, 999 and 2. The test
// on dele.empty() gives an empty printout one part with no records, so that it still has a row in
// the table of parts.
std::vector<TDel> ZipDele(const TPrintLinier &Linier)
{
    std::vector<TDel> dele;
    for (std::size_t start = 0; start < Linier.size() || dele.empty(); start += kLinierPrDel) {
        const std::size_t slut = std::min(Linier.size(), start + kLinierPrDel);
        const TPrintLinier del(Linier.begin() + qsizetype(start), Linier.begin() + qsizetype(slut));
        dele.push_back({Zip({{"Q27zip.dat", Pak(del)}}), del.size()});
    }
    return dele;
}

// Uses the given dates only when both are set and they differ from the property's own period;
// otherwise the property's period comes back whole, with its other two values. Calling it again
// with dates it has returned gives the same dates, which ProducerBestilling and Aarsrapport rely
// on.
OpgoerelseBilleder::TOpgavePeriode Periode(sqlite3 *Db, int SystemNummer, int Fra, int Til)
{
    OpgoerelseBilleder::TOpgavePeriode periode = OpgoerelseBilleder::OpgavePeriode(Db, SystemNummer);
    if (Fra != 0 && Til != 0 && (Fra != periode.Fra || Til != periode.Til))
        periode = {Fra, Til, 0, 0};
    return periode;
}

// Date and time are read once here, so all footers of a printout show the same minute even if it
// takes longer to build. Without a property row the district stays 0 and the name empty.
TFod Fod(sqlite3 *Db, int SystemNummer, int Bestilling, QChar Udgave, int Fra, int Til)
{
    TSqlStatement q(Db, "SELECT kreds_nr, navn FROM ejendom WHERE system_nummer = ?1");
    q.Bind(1, SystemNummer);
    TFod fod;
    fod.Udgave = Udgave;
    fod.Fra = Fra;
    fod.Til = Til;
    fod.Dato = Hovedmodul::Today();
    fod.Klok = Klokken();
    fod.SystemNummer = SystemNummer;
    fod.Bestilling = Bestilling;
    if (q.Step()) {
        fod.Kreds = int(q.Int(0));
        fod.Navn = q.Text(1);
    }
    return fod;
}

// The name and address lines of the property's master data, else its name.
QStringList NavnOgAdresse(sqlite3 *Db, int SystemNummer)
{
    // The left join keeps a property that has no master data, which then gives only its own name.
    // TRIM turns a missing street or town into an empty text instead of a lone blank, and the loop
    // below leaves out such lines.
    TSqlStatement q(Db,
        "SELECT COALESCE(NULLIF(s.navn, ''), e.navn), TRIM(COALESCE(s.gade, '') || ' ' || COALESCE(s.gade_nr, '')), "
        "TRIM(COALESCE(s.post_nr, '') || ' ' || COALESCE(s.by_navn, '')) FROM ejendom e "
        "LEFT JOIN ejendom_stamdata s ON s.system_nummer = e.system_nummer WHERE e.system_nummer = ?1");
    q.Bind(1, SystemNummer);
    QStringList linier;
    if (q.Step()) {
        for (int i = 0; i < 3; ++i)
            if (!q.Text(i).isEmpty())
                linier.append(q.Text(i));
    }
    return linier;
}

} // namespace

// The time as one number: 13:45:59 is 134559 and 09:05:00 is 90500, without a leading zero.
int Klokken()
{
    const QTime nu = Kalender::Klokken();
    return nu.hour() * 10000 + nu.minute() * 100 + nu.second();
}

// Looks first among the ordinary orders and then among those of bem_bestilling; the first hit
// wins, and a number in neither gets a name made from it.
QString BestillingsNavn(sqlite3 *Db, int Nummer)
{
    for (const char *sql : {"SELECT navn FROM bestilling WHERE nr = ?1",
             "SELECT navn FROM bem_bestilling WHERE bestillings_nummer = ?1"}) {
        TSqlStatement q(Db, sql);
        q.Bind(1, Nummer);
        if (q.Step())
            return q.Text(0);
    }
    return QStringLiteral("Bestilling %1").arg(Nummer);
}

// District -1 holds the names common to all districts. The falling order puts the district's own
// row first, so the common one is used only when the district has none.
QString UdgaveNavn(sqlite3 *Db, int Nummer, int KredsNummer, QChar Udgave)
{
    TSqlStatement q(Db,
        "SELECT navn FROM bestilling_udgave WHERE nr = ?1 AND udgave = ?2 AND kreds_nummer IN (?3, -1) "
        "ORDER BY kreds_nummer DESC");
    q.Bind(1, Nummer).Bind(2, QString(Udgave)).Bind(3, KredsNummer);
    return q.Step() ? q.Text(0) : QStringLiteral("Udgave %1").arg(Udgave);
}

// Sets '1' in the first column for a new page and copies the meta to columns 2 to 11. It stops at
// the end of Meta or after ten characters, so a longer one cannot run into the fields.
TPrintLinie::TPrintLinie(const char *Meta, bool NySide)
    : FLinie(kLinieLaengde, ' ')
{
    FLinie[0] = NySide ? '1' : ' ';
    for (int i = 0; i < 10 && Meta[i] != 0; ++i)
        FLinie[1 + i] = Meta[i];
}

// Writes over the blanks from Kolonne, which counts from 1, and keeps the record's length as long
// as the field ends within it. A text too long loses its end, also when right-aligned. Felt(15, 4,
// "3", true) puts the digit in column 18. A later field overwrites an earlier one where they meet.
TPrintLinie &TPrintLinie::Felt(int Kolonne, int Bredde, const QString &Tekst, bool Hoejre)
{
    QByteArray tekst = Tekst.left(Bredde).toLatin1();
    // A control character would disturb the packed form, where the bytes 30 and 31 have a meaning
    // of their own.
    for (char &c : tekst)
        if (static_cast<unsigned char>(c) < 32)
            c = ' ';
    const qsizetype start = Kolonne - 1 + (Hoejre ? Bredde - tekst.size() : 0);
    FLinie.replace(start, tekst.size(), tekst);
    return *this;
}

// Rounds to the nearest krone, halves away from zero: 150 øre gives 2 and -150 gives -2. The minus
// is set from the rounded amount, so -49 øre is shown as 0 and not as -0.
QString Beloeb(qint64 Oere)
{
    const qint64 kroner = (Oere < 0 ? Oere - 50 : Oere + 50) / 100;
    QString cifre = QString::number(kroner < 0 ? -kroner : kroner);
    // Sets the dots from the right, so that the places still to come do not move: 1234567 becomes
    // 1234.567 and then 1.234.567. The condition keeps a dot from coming first in a number such as
    // 123.
    for (qsizetype i = cifre.size() - 3; i > 0; i -= 3)
        cifre.insert(i, u'.');
    return kroner < 0 ? QStringLiteral("-") + cifre : cifre;
}

// Builds the sections first and the front page and contents afterwards, because the contents need
// the page where the balance begins. The finished list is then put together in the order of the
// pages.
TPrintLinier Aarsrapport(sqlite3 *Db, int SystemNummer, int Fra, int Til, QChar Udgave)
{
    using namespace OpgoerelseBillederPreview;
    // From here on the dates of periode are used and not Fra and Til, which may be zero.
    const OpgoerelseBilleder::TOpgavePeriode periode = Periode(Db, SystemNummer, Fra, Til);
    const TAar aar = AarsSaldi(Db, SystemNummer, periode);
    const TFod fod = Fod(Db, SystemNummer, 600, Udgave, periode.Fra, periode.Til);

    // The sections follow the front page and the contents, which needs their page numbers.
    TSider sider(fod, 2);
    TAarsrapport rapport(Db, aar, sider);
    sider.NySide(1, QStringLiteral("Resultatopgørelse"), Kolonneoverskrift(aar.Aar));
    rapport.Note("N1");
    // Note runs while the argument is evaluated, so its marker comes before the group's heading,
    // and the number ends on the group's sum line.
    const auto indtaegter = rapport.Gruppe(kIndtaegter, rapport.Note("N2"));
    const auto omkostninger = rapport.Gruppe(kOmkostninger);
    // The two groups are added, not subtracted, so the balances must carry opposite signs for
    // income and costs.
    rapport.Sum(QStringLiteral("Resultat før renter"), indtaegter.first + omkostninger.first,
        indtaegter.second + omkostninger.second);
    // The sums of the interest group are not needed, since the result below is taken from the
    // balances over the range of kResultat.
    rapport.Gruppe(kRenter);
    rapport.Sum(QStringLiteral("Driftsresultat"), aar.NuAf(kResultat), aar.SidstAf(kResultat));
    // Must be read just before NySide, when the results may have filled more than one page. If
    // they end on page 4, the balance is on page 5.
    const int balanceSide = sider.Side() + 1;
    sider.NySide(2, QStringLiteral("Balance"), Kolonneoverskrift(aar.Aar));
    qint64 nu = 0, sidst = 0;
    for (const TGruppe &g : kAktiver) {
        // The group that starts at account 640000 is the one whose sum line carries the number of
        // note N3; the other groups get an empty note.
        const auto sum = rapport.Gruppe(g, g.Fra == 640000 ? rapport.Note("N3") : QString());
        nu += sum.first;
        sidst += sum.second;
    }
    rapport.Sum(QStringLiteral("Aktiver i alt"), nu, sidst);
    // The totals are used again for the liabilities and must start from zero.
    nu = sidst = 0;
    for (const TGruppe &g : kPassiver) {
        const auto sum = rapport.Gruppe(g);
        nu += sum.first;
        sidst += sum.second;
    }
    rapport.Sum(QStringLiteral("Passiver i alt"), nu, sidst);
    rapport.OevrigeNoter();
    const TPrintLinier afsnit = sider.Afslut();

    // The front page and the contents are written without TSider, so their new page marks and
    // footers are set by hand.
    TPrintLinier linier = {TPrintLinie("F00", true).Felt(12, 45, QStringLiteral("Årsrapport")).Bytes(),
        TPrintLinie("F01")
            .Felt(12, 45, QStringLiteral("%1 - %2").arg(DatoTekst(periode.Fra), DatoTekst(periode.Til)))
            .Bytes()};
    for (const QString &l : NavnOgAdresse(Db, SystemNummer))
        linier.push_back(TPrintLinie("F07").Felt(12, 45, l).Bytes());
    linier.push_back(Fodlinie(fod));
    linier.push_back(Linie(Meta("H00"), true)
                         .Felt(15, 4, QStringLiteral("2"), true)
                         .Felt(19, 45, QStringLiteral("Indholdsfortegnelse"))
                         .Bytes());
    // The 3 follows from the two pages given to TSider above; if another page is put in front,
    // both must change, and so must the 2 in the heading of the contents.
    const std::pair<const char *, int> indhold[] = {{"Resultatopgørelse", 3}, {"Balance", balanceSide}};
    int nr = 0;
    for (const auto &[titel, side] : indhold)
        linier.push_back(TPrintLinie("F04")
                             .Felt(12, 3, QString::number(++nr), true)
                             .Felt(15, 4, QString::number(side), true)
                             .Felt(19, 45, Leder(QString::fromUtf8(titel)))
                             .Bytes());
    linier.push_back(Fodlinie(fod));
    linier.insert(linier.end(), afsnit.begin(), afsnit.end());
    return linier;
}

TPrintLinier ProeveSider(int Sider, int Fra, int Til)
{
    TFod fod{u'A', Fra, Til, Hovedmodul::Today(), 0, 5001, 4, 999, QStringLiteral("Prøveudskrift")};
    TSider sider(fod, 0);
    for (int side = 1; side <= Sider; ++side) {
        sider.NySide(1, QStringLiteral("Prøveudskrift"), Kolonneoverskrift(Fra / 10000));
        // 47 account lines and the marker after them make exactly 48, so each page is filled
        // without TSider breaking it. Changing either count would shift the page numbers.
        for (int i = 1; i < kLinierPrSide; ++i)
            sider.Tilfoej(Kontolinie(Meta("010"), QStringLiteral("%1-00").arg(1000 + i), QString(),
                qint64(side) * 100000 + i * 100, qint64(i) * 100, QStringLiteral("Side %1 linie %2").arg(side).arg(i)));
        sider.Tilfoej(Markoer(QStringLiteral("N1"), QStringLiteral("Side %1").arg(side)));
    }
    return sider.Afslut();
}

// Makes a printout with at least one record of each ident in the tables below, in several styles,
// so that one document shows how each kind of line looks. A new ident added to a table comes along
// by itself.
TPrintLinier AlleLinietyper()
{
    constexpr const char *kKonti[] = {"010", "011", "015", "016", "020", "021", "022", "027", "030", "035", "036",
        "038", "039", "040", "045", "046", "050", "053", "054", "060", "063", "064", "070", "071", "072", "073", "082"};
    constexpr const char *kData[] = {"001", "003", "025", "080", "081", "090", "091", "092", "095", "100", "102", "105",
        "107", "108", "109", "111", "112", "113", "114", "115", "119", "120", "122", "124", "125"};
    constexpr const char *kForside[] = {"F00", "F01", "F02", "F03", "F04", "F05", "F06", "F07", "F08", "F09", "FA0",
        "FA1", "FA2", "FA3", "FB0", "FB1", "FB2", "FC0", "FC1", "FC2", "FC3", "FD0", "FD1", "FD2", "FD3", "FE0", "FE1",
        "FE2", "FE3", "FF0", "FF1", "FF2", "FF3", "FS0", "FS1", "FS2", "FS3", "FS4", "FS5", "FS6", "FS7", "FS8", "FS9"};
    constexpr const char *kOverskrifter[] = {"O01", "O02", "O03", "O04", "O20", "O10", "O15", "O16", "O27", "O30",
        "O35", "O45", "O46", "O50", "O53", "O60", "O63", "O71", "O72", "O80", "O70"};
    // These are whole metas of ten characters and not idents, so they go straight to TPrintLinie;
    // Meta would cut them to three.
    constexpr const char *kVarianter[] = {"025**O1** ", "025**O2** ", "025**O3** ", "025**O4** ", "025**O5** ",
        "080**O*** ", "100**O1** ", "100**O2** ", "102**O1** ", "102**O2** ", "105**O1** ", "105**O2** ", "107**O1** ",
        "107**O2** ", "109**O*** ", "120**O*** ", "122**O*** ", "124**O*** "};
    // The record format of the idents 111 to 115 is the server's to write.
    const auto format = [](const char *Ident) -> const char * {
        // Made a QByteArray so that == compares the text; between two char pointers it would
        // compare addresses.
        const QByteArray ident(Ident);
        if (ident == "111")
            return "RF19";
        if (ident == "112")
            return "RF20";
        if (ident == "113")
            return "RF21";
        if (ident == "114")
            return "RF22";
        if (ident == "115")
            return "RF23";
        return "";
    };
    // Takes the record by value and returns a copy of it, so the result does not refer to the
    // parameter, although Felt itself returns a reference.
    const auto data = [](TPrintLinie L, const char *Ident) {
        return L.Felt(12, 7, QString::fromLatin1(Ident))
            .Felt(19, 15, QStringLiteral("1.234"), true)
            .Felt(34, 12, QStringLiteral("5.678"), true)
            .Felt(46, 12, QStringLiteral("-9.012"), true)
            .Felt(57, 45, QStringLiteral("Tekst %1").arg(QLatin1String(Ident)))
            .Felt(130, 50, QStringLiteral("Linie %1").arg(QLatin1String(Ident)));
    };

    TFod fod{u'A', 20250101, 20251231, Hovedmodul::Today(), 0, 5002, 4, 901, QStringLiteral("Alle linietyper")};
    TPrintLinier linier;
    bool foerste = true;
    for (const char *ident : kForside) {
        // Only the first record opens the page; the others follow on it.
        linier.push_back(TPrintLinie(ident, foerste)
                             .Felt(12, 45, QStringLiteral("Forside %1").arg(QLatin1String(ident)))
                             .Felt(57, 45, QStringLiteral("Anden del %1").arg(QLatin1String(ident)))
                             .Bytes());
        foerste = false;
    }
    linier.push_back(Fodlinie(fod));
    // The front page above is page 1, so the numbering goes on from there and the first section
    // gets page 2.
    TSider sider(fod, 1);
    sider.NySide(1, QStringLiteral("Kontolinier"), Kolonneoverskrift(2025));
    // Each ident comes three times: plain, with style F, kind V and digit 2, and as a text line of
    // kind U.
    for (const char *ident : kKonti) {
        sider.Tilfoej(data(Linie(Meta(ident)), ident).Bytes());
        sider.Tilfoej(data(Linie(Meta(ident, ' ', 'F', 'V', '2')), ident).Bytes());
        sider.Tilfoej(Linie(Meta(ident, ' ', ' ', 'U'))
                          .Felt(12, 120, QStringLiteral("U-linie %1").arg(QLatin1String(ident)))
                          .Bytes());
    }
    sider.NySide(2, QStringLiteral("Datalinier"));
    for (const char *ident : kData) {
        TPrintLinie l = data(Linie(Meta(ident)), ident);
        // For an ident without a record format the text is empty, and Felt then leaves columns 180
        // to 183 blank.
        sider.Tilfoej(l.Felt(180, 4, QString::fromLatin1(format(ident))).Bytes());
    }
    for (const char *ident : {"090", "091", "092", "095"})
        for (char ciffer = '1'; ciffer <= '7'; ++ciffer)
            sider.Tilfoej(
                Linie(Meta(ident, ' ', ' ', 'T', ciffer))
                    .Felt(12, 60,
                        QStringLiteral("T-linie %1 trin %2").arg(QLatin1String(ident)).arg(QChar::fromLatin1(ciffer)))
                    .Bytes());
    // The ident 999 is in none of the tables above.
    sider.Tilfoej(Linie(Meta("999", ' ', ' ', 'U')).Felt(12, 120, QStringLiteral("Ukendt ident")).Bytes());
    sider.Tilfoej(Linie(Meta("010")).Felt(12, 60, QStringLiteral("RF17")).Felt(180, 4, QStringLiteral("RF17")).Bytes());
    sider.NySide(3, QStringLiteral("Overskrifter"));
    for (const char *ident : kOverskrifter)
        for (char ciffer = '1'; ciffer <= '7'; ++ciffer)
            sider.Tilfoej(
                Linie(Meta(ident, ' ', 'F', 'O', ciffer))
                    .Felt(12, 60,
                        QStringLiteral("%1 kolonne %2").arg(QLatin1String(ident)).arg(QChar::fromLatin1(ciffer)))
                    .Felt(72, 60, QStringLiteral("anden"))
                    .Felt(180, 4, QByteArray(ident) == "O70" ? QStringLiteral("RF01") : QString())
                    .Bytes());
    for (const char *variant : kVarianter)
        sider.Tilfoej(TPrintLinie(variant).Bytes());
    for (const char *ident : {"BLK", "S03", "S04", "S05"})
        sider.Tilfoej(TPrintLinie(ident).Bytes());
    sider.Tilfoej(Markoer(QStringLiteral("N1"), QStringLiteral("Markør")));
    // The same line in four values of the size position, the first meta character after the ident.
    for (const char size : {'9', '0', 'A', 'D'})
        sider.Tilfoej(
            Linie(Meta("001", size)).Felt(12, 60, QStringLiteral("Størrelse %1").arg(QChar::fromLatin1(size))).Bytes());
    TPrintLinier dele = sider.Afslut();
    linier.insert(linier.end(), dele.begin(), dele.end());
    // A landscape page with its wide heading and footer.
    linier.push_back(Linie(Meta("H01"), true)
                         .Felt(12, 3, QStringLiteral("4"), true)
                         .Felt(15, 4, QString::number(Sider(linier) + 1), true)
                         .Felt(19, 45, QStringLiteral("Tværformat"))
                         .Bytes());
    linier.push_back(data(Linie(Meta("105")), "105").Bytes());
    linier.push_back(Linie(Meta("H02")).Felt(19, 45, QStringLiteral("Underoverskrift")).Bytes());
    linier.push_back(TPrintLinie("B01")
                         .Felt(12, 1, QStringLiteral("A"))
                         .Felt(13, 6, QStringLiteral("010125"))
                         .Felt(19, 6, QStringLiteral("311225"))
                         .Felt(46, 18, QStringLiteral("Tværformat"))
                         .Bytes());
    // The record has '1' in its first column, so Sider and GemDele count it as a page of its own.
    linier.push_back(TPrintLinie("STOP", true).Felt(12, 60, QStringLiteral("Ingen ny side")).Bytes());
    return linier;
}

// Writes byte 30 and the count of records, then for each record its coded length in three digits
// and its coded bytes. A record of "AB", ten blanks and "C" is coded as A, B, byte 31, "010" and
// C, seven bytes, so "007" goes before it.
QByteArray Pak(const TPrintLinier &Linier)
{
    if (Linier.size() > std::size_t(kLinierPrDel))
        throw std::invalid_argument("more than 999 print lines in one part");
    QByteArray ud(1, kPakket);
    SaetCifre(ud, qint64(Linier.size()));
    for (const QByteArray &linie : Linier) {
        QByteArray kodet;
        for (qsizetype i = 0; i < linie.size();) {
            qsizetype slut = i;
            // The run stops at 999 because its length has three digits; a longer one goes on as a
            // new run.
            while (slut < linie.size() && linie[slut] == ' ' && slut - i < 999)
                ++slut;
            if (slut - i >= kKortesteRun) {
                kodet += kBlanke;
                SaetCifre(kodet, slut - i);
                i = slut;
            } else {
                // Copies one byte and looks again. In a run of four blanks the rest is then three,
                // two and one, so they are all copied as they stand.
                kodet += linie[i];
                ++i;
            }
        }
        // The check is on the coded length, since that is what the three digits hold. Coding does
        // not make a line longer, so records of the fixed length stay well below.
        if (kodet.size() > 999)
            throw std::invalid_argument("a print line longer than 999 bytes");
        SaetCifre(ud, kodet.size());
        ud += kodet;
    }
    return ud;
}

// Builds a zip in a memory buffer of libzip and reads it back as bytes. It throws if the zip
// cannot be opened, filled or written, and frees both the zip and the buffer on each of these ways
// out.
QByteArray Zip(const std::vector<std::pair<std::string, QByteArray>> &Indgange)
{
    zip_error_t fejl;
    zip_error_init(&fejl);
    zip_source_t *buffer = zip_source_buffer_create(nullptr, 0, 0, &fejl);
    // On success the zip takes over the buffer; on failure it is still ours, which is why it is
    // freed below.
    zip_t *zip = buffer ? zip_open_from_source(buffer, ZIP_TRUNCATE, &fejl) : nullptr;
    zip_error_fini(&fejl);
    if (!zip) {
        zip_source_free(buffer);
        throw std::runtime_error("zip: cannot open a zip in memory");
    }
    // Takes a second hold on the buffer. zip_close gives up the zip's own, and without this one
    // the finished bytes would be gone before they are read.
    zip_source_keep(buffer);
    try {
        // Goes through the entries by reference: their bytes belong to Indgange, which lives until
        // after zip_close, when libzip has read them.
        for (const auto &[navn, indhold] : Indgange)
            TilfoejZip(zip, navn, indhold);
    } catch (...) {
        // zip_discard drops the zip without writing it and gives up its hold on the buffer; the
        // next call gives up ours.
        zip_discard(zip);
        zip_source_free(buffer);
        throw;
    }
    // A zip that fails to close is still open, so it must be discarded as well.
    if (zip_close(zip) < 0) {
        zip_discard(zip);
        zip_source_free(buffer);
        throw std::runtime_error("zip: cannot write the zip");
    }
    QByteArray ud;
    if (zip_source_open(buffer) == 0) {
        // The size is found by going to the end, and the place must be set back to the start
        // before reading.
        zip_source_seek(buffer, 0, SEEK_END);
        const zip_int64_t stoerrelse = zip_source_tell(buffer);
        zip_source_seek(buffer, 0, SEEK_SET);
        ud.resize(qsizetype(std::max<zip_int64_t>(stoerrelse, 0)));
        const zip_int64_t laest = zip_source_read(buffer, ud.data(), zip_uint64_t(ud.size()));
        zip_source_close(buffer);
        // Cuts to the bytes really read; a failed read gives -1, which becomes an empty array.
        ud.resize(qsizetype(std::max<zip_int64_t>(laest, 0)));
    }
    zip_source_free(buffer);
    return ud;
}

QByteArray EnSidePdf(const QString &Titel, const QStringList &Linier)
{
    return SiderPdf(Titel, {Linier});
}

// An empty list still gives one page, with only the title. Each page repeats the title and takes
// one QStringList.
QByteArray SiderPdf(const QString &Titel, const std::vector<QStringList> &Sider)
{
    // Objects 1 and 2 the catalogue and the page tree, 3 the font, then a page and its content per page.
    const std::size_t antal = std::max<std::size_t>(Sider.size(), 1);
    QByteArray boern;
    for (std::size_t i = 0; i < antal; ++i)
        boern += (i == 0 ? "" : " ") + QByteArray::number(qsizetype(4 + 2 * i)) + " 0 R";
    std::vector<QByteArray> objekter = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [" + boern + "] /Count " + QByteArray::number(qsizetype(antal)) + " >>",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
    };
    for (std::size_t i = 0; i < antal; ++i) {
        QByteArray tekst = "BT /F1 16 Tf 56 780 Td (" + PdfTekst(Titel) + ") Tj /F1 10 Tf 0 -28 Td 14 TL";
        if (i < Sider.size()) {
            for (const QString &l : Sider[i])
                tekst += " (" + PdfTekst(l) + ") Tj T*";
        }
        tekst += " ET";
        objekter.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 3 0 R >> "
                           ">> /Contents "
            + QByteArray::number(qsizetype(5 + 2 * i)) + " 0 R >>");
        // The length counts the content alone; the line end before endstream is not part of it.
        objekter.push_back("<< /Length " + QByteArray::number(tekst.size()) + " >>\nstream\n" + tekst + "\nendstream");
    }
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> steder;
    int nr = 0;
    for (const QByteArray &o : objekter) {
        steder.append(pdf.size());
        pdf += QByteArray::number(++nr) + " 0 obj\n" + o + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    // The count includes entry 0, the head of the free list. Three pages give nine objects and so
    // a size of 10, here and in the trailer.
    pdf += "xref\n0 " + QByteArray::number(nr + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype s : steder)
        pdf += QByteArray::number(s).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(nr + 1) + " /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref)
        + "\n%%EOF\n";
    return pdf;
}

// Writes one row in the print log, with the variant's name as it is now, so a later change of name
// does not alter the log. ?7 serves both as order date and as date of change.
void LogBestilling(
    sqlite3 *Db, int SystemNummer, int BestillingsNummer, QChar Udgave, int Fra, int Til, const QString &Initialer)
{
    // A number without a property gives -1, and UdgaveNavn then finds only the common name.
    const int kreds = KredsAf(Db, SystemNummer, -1);
    TSqlStatement(Db,
        "INSERT INTO udskrift_log (system_nummer, bst_nr, udgave, udgave_navn, periode_fra, periode_til, "
        "bestil_dato, bestil_klok, ajour_dato, ajour_ini) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?7, ?9)")
        .Bind(1, SystemNummer)
        .Bind(2, BestillingsNummer)
        .Bind(3, QString(Udgave))
        .Bind(4, UdgaveNavn(Db, BestillingsNummer, kreds, Udgave))
        .Bind(5, Fra)
        .Bind(6, Til)
        .Bind(7, Hovedmodul::Today())
        .Bind(8, Klokken())
        .Bind(9, Initialer)
        .Run();
}

long long GemUdskrift(sqlite3 *Db, int SystemNummer, int BestillingsNummer, const QString &Navn, QChar Udgave, int Fra,
    int Til, const QString &Initialer, const TPrintLinier &Linier)
{
    // The type is left empty because GemZippet sets it, and the district is -1 because the
    // property's own is looked up.
    return GemZippet(Db, {SystemNummer, -1, BestillingsNummer, Navn, Udgave, Fra, Til, Initialer, QString()}, Linier,
        ZipDele(Linier));
}

long long GemDokument(sqlite3 *Db, int SystemNummer, int BestillingsNummer, const QString &Navn, QChar Udgave, int Fra,
    int Til, const QString &Initialer, const QString &Type, const QByteArray &Indhold)
{
    // An empty document is made non-null here, as NyRaekke would take a null one to mean that the
    // row has no document.
    return NyRaekke(Db, {SystemNummer, -1, BestillingsNummer, Navn, Udgave, Fra, Til, Initialer, Type},
        Indhold.isNull() ? QByteArray("") : Indhold);
}

// Logs the order and stores what it produces: the annual report as zipped print lines, other
// orders as a PDF of one page. Returns the id of the overview row, or 0 for an order that is only
// logged.
long long ProducerBestilling(sqlite3 *Db, const TBestiltUdskrift &Bestilling)
{
    const QChar udgave = Bestilling.Udgave == 0 ? QChar(u'A') : QChar::fromLatin1(Bestilling.Udgave);
    const QString initialer = QString::fromStdString(Bestilling.BrugerId);
    int fra = Bestilling.PeriodeFra;
    int til = Bestilling.PeriodeTil;
    // Order 600 without a property has no balances to report on and becomes a PDF like the others.
    const bool aarsrapport = Bestilling.BestillingsNummer == 600 && Bestilling.SystemNummer > 0;
    // The period is settled before anything is written, so that the log, the overview row and the
    // report all show the same dates.
    if (aarsrapport) {
        const OpgoerelseBilleder::TOpgavePeriode periode = Periode(Db, Bestilling.SystemNummer, fra, til);
        fra = periode.Fra;
        til = periode.Til;
    }
    LogBestilling(Db, Bestilling.SystemNummer, Bestilling.BestillingsNummer, udgave, fra, til, initialer);
    // Must come after the logging, since the log row is all that order 134 leaves.
    if (Bestilling.BestillingsNummer == 134)
        return 0;
    const QString navn = BestillingsNavn(Db, Bestilling.BestillingsNummer);
    // The type PDF holds for the one-page document; for the annual report GemZippet replaces it in
    // its own copy.
    const TRaekke raekke{Bestilling.SystemNummer, Bestilling.KredsNummer, Bestilling.BestillingsNummer, navn, udgave,
        fra, til, initialer, QStringLiteral("PDF")};
    if (aarsrapport) {
        const TPrintLinier linier = Aarsrapport(Db, Bestilling.SystemNummer, fra, til, udgave);
        return GemZippet(Db, raekke, linier, ZipDele(linier));
    }
    const QByteArray pdf = EnSidePdf(navn,
        {QStringLiteral("Bestilling %1, udgave %2").arg(Bestilling.BestillingsNummer).arg(udgave),
            QStringLiteral("Periode %1 - %2")
                .arg(fra == 0 ? QString() : DatoTekst(fra), til == 0 ? QString() : DatoTekst(til)),
            QStringLiteral("Bestilt af %1").arg(initialer)});
    return NyRaekke(Db, raekke, pdf);
}

void CreateProduktionSchema(sqlite3 *Db)
{
    // Follows the order of the array, which has udskrift_oversigt before the table that refers to
    // it.
    for (const char *sql : kProduktionSchema)
        TStandinDatabase::Exec(Db, sql);
}

long long ProducerProeveUdskrift(sqlite3 *Db, int Sider)
{
    // Østergård's statement year, which the pages print.
    const OpgoerelseBilleder::TOpgavePeriode periode = OpgoerelseBilleder::OpgavePeriode(Db, 5001);
    // With 53 records a page, up to 18 pages, 954 records, stay in one part; 19 pages already need
    // two.
    return GemUdskrift(Db, 5001, 999, QStringLiteral("Prøveudskrift %1 sider").arg(Sider), u'A', periode.Fra,
        periode.Til, QStringLiteral("DEMO"), ProeveSider(Sider, periode.Fra, periode.Til));
}

// Fills the tables with one example of each kind: the annual report, PDF and DLF documents, rows
// marked for archive and mail, logged orders and zips of unusual content. It inserts without
// looking for earlier rows, so a second run adds them all again. The properties must be there
// first, as their periods and districts are read.
void SeedProduktionDemo(sqlite3 *Db)
{
    const QString demo = QStringLiteral("DEMO");
    const OpgoerelseBilleder::TOpgavePeriode periode = OpgoerelseBilleder::OpgavePeriode(Db, 5001);
    ProducerBestilling(Db, {5001, 4, 600, 'A', periode.Fra, periode.Til, "DEMO"});
    ProducerBestilling(Db, {5001, 4, 501, 'A', periode.Fra, periode.Til, "DEMO"});
    GemDokument(Db, 5001, 570, BestillingsNavn(Db, 570), u'A', periode.Fra, periode.Til, demo, QStringLiteral("DLF"),
        QByteArray("DLF-dokument over Østergårds regnskab"));
    // The id that comes back is needed to mark this very row, as the production itself leaves the
    // flags at 0.
    const long long arkiv = ProducerBestilling(Db, {5001, 4, 620, 'A', periode.Fra, periode.Til, "DEMO"});
    TSqlStatement(Db, "UPDATE udskrift_oversigt SET pdf_arkiv = 1, pdf_anfordret = 1 WHERE id = ?1")
        .Bind(1, qint64(arkiv))
        .Run();
    const long long mail = ProducerBestilling(Db, {5001, 4, 685, 'A', periode.Fra, periode.Til, "DEMO"});
    TSqlStatement(Db, "UPDATE udskrift_oversigt SET pdf_mail = 1, pdf_anfordret = 1 WHERE id = ?1")
        .Bind(1, qint64(mail))
        .Run();

    // One logged order each for the UBX transfers of Vestergård, Søndergård and Nordgård.
    for (const int systemNummer : {5002, 5003, 5004})
        LogBestilling(Db, systemNummer, 600, u'A', 20250101, 20251231, demo);

    const TRaekke vestergaard{5002, -1, 0, QString(), u'A', 20250101, 20251231, demo, QString()};
    // Copies the common values and changes only number and name, so the rows below differ in
    // nothing else by mistake.
    const auto raekke = [&](int Nr, const char *Navn) {
        TRaekke r = vestergaard;
        r.Bestilling = Nr;
        r.Navn = QString::fromUtf8(Navn);
        return r;
    };
    const TPrintLinier alle = AlleLinietyper();
    GemZippet(Db, raekke(901, "Alle linietyper"), alle, ZipDele(alle));

    // Two parts, the second plain text with tabs in place of blanks.
    const TPrintLinier proeve = ProeveSider(2, vestergaard.Fra, vestergaard.Til);
    // Two pages are 106 records, so the half is 53 and the first part is exactly page one.
    const TPrintLinier foersteDel(proeve.begin(), proeve.begin() + qsizetype(proeve.size() / 2));
    QByteArray upakket;
    // This part does not go through Pak: the records follow each other at full length without
    // count or lengths. Two blanks become a tab and a blank, so each record keeps its 193 bytes.
    for (auto l = proeve.begin() + qsizetype(proeve.size() / 2); l != proeve.end(); ++l)
        upakket += QByteArray(*l).replace("  ", "\t ");
    GemZippet(Db, raekke(902, "Upakket del"), proeve,
        {{Zip({{"Q27zip.dat", Pak(foersteDel)}}), foersteDel.size()},
            {Zip({{"Q27zip.dat", upakket}}), proeve.size() - foersteDel.size()}});

    const TPrintLinier side = ProeveSider(1, vestergaard.Fra, vestergaard.Til);
    // The first entry is an ordinary packed part; the two others have names with a path and hold
    // only a short text.
    GemZippet(Db, raekke(903, "Zip med stier"), side,
        {{Zip({{"Q27zip.dat", Pak(side)}, {"../x", QByteArray("uden for")}, {"/x", QByteArray("roden")}}),
            side.size()}});
    // The packed lines are whole, but the entry is called andet.dat and not Q27zip.dat as in the
    // other zips.
    GemZippet(Db, raekke(904, "Zip uden data"), side, {{Zip({{"andet.dat", Pak(side)}}), side.size()}});
    // The count says two records; the whole page follows.
    QByteArray forMange = Pak(side);
    // The count stands right after the first byte, in places 1 to 3, and goes from 053 to 002. The
    // row in the table of parts still says 53 lines.
    forMange.replace(1, 3, "002");
    GemZippet(Db, raekke(905, "For mange linier"), side, {{Zip({{"Q27zip.dat", forMange}}), side.size()}});
}

} // namespace Udskrifter
