// The bank-data stub against the stand-in: the transfer of a zipped cash-book file, refused whole for
// every fault of the archive, its header or a line, and posted whole otherwise; import filters at the
// three levels; one active bank-data link per property; the copies of account relations and rules,
// which want the caller's legalisation; and the cash book's match of new postings with the archive.

#include <map>

#include <QByteArray>
#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QTemporaryDir>

#include "StandinFixture.h"
#include "client/ZipTestUtil.h"
#include "controls/Q27KontoNr.h"
#include "interfaces/bankdata/dk_kov_q27_bankdata_c.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_c.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "modules/bankdata/businessclasses/BankdataFacadeCO.h"
#include "modules/bankdata/businessclasses/BankdataRegistration.h"
#include "modules/bankdata/businessclasses/BankdataSammenhaengStateCO.h"
#include "modules/bankdata/businessclasses/ImportFilterStateCO.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/SystemKlasse.h"
#include "platform/Kalender.h"

namespace StandinTest {
namespace StandinBankdataFacadeTest {

using namespace bankdata;

// Calls the bank-data facade stub directly and checks what comes back and, where rows are stored
// or refused, what the database then holds. The fixture's helpers build states, save them and
// return the server's answer; Afvist turns a refusal into its code, so that a test can compare it.
// A cash-book file goes from text in memory through a zip on disk to the stub, and its lines need
// the filter and account relations that OpsaetKasseimport saves first. A derived fixture has the
// server write sample files and feeds them through the same helpers.
constexpr int kKontoplan = 1;
constexpr int kKreds = 4;
// Most calls take system numbers like these two, but the copies name the other property by its
// member number: 10001 for 5001 and 10002 for 5002.
constexpr int kOestergaard = 5001;
constexpr int kVestergaard = 5002;

// The error code of the refusal Call raises; 0 when it goes through. Tekst takes the refusal's text.
template<class F>
int Afvist(F &&Call, QString *Tekst = nullptr)
{
    // Other exceptions pass through and fail the test, so 0 means that Call returned. Tekst is
    // then left as it was.
    try {
        Call();
    } catch (const EInvalidStateException &e) {
        if (Tekst)
            *Tekst = e.errorText();
        return e.errorCode();
    }
    return 0;
}

// Writes a day as dd-mm-yyyy, the form the test files use. MaanedDag is month times 100 plus day:
// when d is 20250205, its parts are 5, 2 and 2025, which gives "05-02-2025".
QString Dato(int MaanedDag, int AarTilbage = 0)
{
    const int d = DemoDato(AarTilbage, MaanedDag);
    return QStringLiteral("%1-%2-%3")
        .arg(d % 100, 2, 10, QLatin1Char('0'))
        .arg(d / 100 % 100, 2, 10, QLatin1Char('0'))
        .arg(d / 10000);
}

class StandinBankdataFacadeTest : public StandinDemoTest
{
protected:
    // Østergård reads cash-book files with the district's demo filter onto payment type 1 (the bank),
    // and knows the outside accounts 2000 (feed) and 6000 (bank).
    void OpsaetKasseimport()
    {
        auto o = std::make_shared<TOpsaetIndlaesDataState>();
        // An id beginning with [NEW] goes with a state not yet stored. The saved state comes back
        // with an id, which the check below relies on.
        o->setId(QStringLiteral("[NEW]1"));
        o->setFilterNiveauData(QLatin1Char('K'));
        o->setFilterNavnData(QStringLiteral("Kassefil fra andet system"));
        o->setHovedBetalingsart(1);
        ASSERT_FALSE(FStub.saveOpsaetIndlaesData(kOestergaard, o)->id().isEmpty());
        for (const auto &[ekstern, konto] : {std::pair{2000, 201000}, std::pair{6000, 601000}})
            ASSERT_FALSE(GemRelation(kOestergaard, ekstern, konto)->id().isEmpty());
    }

    KontorelationState GemRelation(int SystemNummer, qint64 Ekstern, int Konto)
    {
        auto r = std::make_shared<TKontorelationState>();
        r->setId(QStringLiteral("[NEW]2"));
        r->setEksternKonto(Ekstern);
        // The last two digits are the specification: 601000 is split into 6010 and 0. A Konto of 0
        // gives 0 in both, a relation without an account of the property's own.
        r->setKontoGrund(Konto / 100);
        r->setKontoSpec(Konto % 100);
        return FStub.saveKontorelation(kKontoplan, kKreds, SystemNummer, r);
    }

    void Overfoer(const TArchiveEntries &Entries, int SystemNummer = kOestergaard)
    {
        // The folder is removed when the method returns, so the zip is read into the state before
        // that. fil is declared later and therefore closed first.
        QTemporaryDir mappe;
        const QString sti = mappe.filePath(QStringLiteral("a.zip"));
        ASSERT_TRUE(MakeArchive(sti, Entries));
        QFile fil(sti);
        ASSERT_TRUE(fil.open(QIODevice::ReadOnly));
        auto zip = std::make_shared<TZippedFileByteArrayState>();
        zip->setId(QStringLiteral("[NEW]3"));
        zip->setZippedFileByteArray(fil.readAll());
        FStub.overfoerIndlaesDataZipped(zip, SystemNummer);
    }

    qint64 Posteringer() const { return Count("SELECT count(*) FROM eksternpostering WHERE system_nummer = 5001"); }

    // The level follows from the number that is given, -1 meaning none: 4 and -1 make a district
    // filter, -1 and 5001 one of the property.
    ImportFilterState NytFilter(int KredsNr, int SystemNummer, const QString &Navn)
    {
        auto f = std::make_shared<TImportFilterState>();
        f->setId(QStringLiteral("[NEW]4"));
        f->setFilterNavn(Navn);
        f->setFeltSeparator(QLatin1Char(';'));
        f->setFeltNrDato(1);
        return FStub.saveImportfilter(KredsNr, SystemNummer, FilterType::KASSE, f);
    }

    QStringList Navne(int KredsNr, int SystemNummer)
    {
        QStringList navne;
        for (const ImportFilterState &f : FStub.listImportfiltre(KredsNr, SystemNummer, FilterType::KASSE))
            navne.append(f->filterNavn() + QLatin1Char('/') + f->ejerNiveau());
        return navne;
    }

    // The call fills Anden with the link this save deactivated, or with a state without an id when
    // it deactivated none.
    BankdataSammenhaengState NySammenhaeng(const QString &Navn, bool Aktiv, BankdataSammenhaengState &Anden)
    {
        auto s = std::make_shared<TBankdataSammenhaengState>();
        s->setId(QStringLiteral("[NEW]5"));
        s->setNavn(Navn);
        s->setAktiv(Aktiv);
        s->setFilterNavn(QStringLiteral("Demobanken"));
        s->setEjerNiveau(QLatin1Char('E'));
        // Sent in lower case, while the answer reads "O": the server turns the letter into upper
        // case.
        s->setBetalingsart(QStringLiteral("o"));
        s->setKontoGrund(6010);
        return FStub.gemBankdataSammenhaeng(kOestergaard, s, Anden);
    }

    TBankdataFacadeStub FStub;
};

// Two lines in Latin-1, the property's header and the column heading; \xC6 and \xF8 are Æ and ø.
// The last b stands in a literal of its own because a hex escape takes in the hex digits that
// follow it, so \xF8b would be read as one code.
const QByteArray kHoved
    = QByteArray("SYSTEMNUMMER=05001;EKSTERN OMS\xC6TNING\r\nDato;Bilag;Konto;Tekst;Bel\xF8") + "b\r\n";

QByteArray GodFil()
{
    return kHoved + Dato(205).toLatin1() + ";501;2000;Foder;-1.250,50\r\n" + Dato(206).toLatin1()
        + ";502;6000;\"Bank; overf\xF8rt\";300,00\r\n";
}

TEST_F(StandinBankdataFacadeTest, TransferRefusesAFaultyFileWholeAndPostsAGoodOneWhole)
{
    OpsaetKasseimport();
    const QByteArray navn("q27tmpzip.bin");
    const QByteArray forStor = kHoved + QByteArray(17 * 1024 * 1024, ' ');
    const QByteArray andenEjendom = QByteArray(GodFil()).replace("05001", "05002");
    // In this file and the next three the faulty line comes after two good ones, so a transfer
    // that posted as it read would raise the count by two.
    const QByteArray fejlLinie = GodFil() + Dato(207).toLatin1() + ";503;2000;Foder;12,3x\r\n";
    const QByteArray ukendtKonto = GodFil() + Dato(207).toLatin1() + ";503;4000;Foder;12,30\r\n";
    const QByteArray afstemt = GodFil() + Dato(1215, 1).toLatin1() + ";503;2000;Foder;12,30\r\n";
    // The length is given because the literal holds a NUL: 12 characters before it, the NUL itself
    // and 11 after make 24. Without it the array would end at "Fo".
    const QByteArray nul = GodFil() + Dato(207).toLatin1() + QByteArray(";503;2000;Fo\0der;12,30\r\n", 24);
    // The codes fall in four groups: 1613050 for the archive and its entry, 1613051 for a header
    // that names another property, 1613052 for a missing header and 1613054 for a line. The case
    // without a header cuts the first line with its line feed and keeps the column heading.
    const struct
    {
        const char *Name;
        TArchiveEntries Entries;
        int Code;
    } cases[] = {
        {"two entries", {{navn, GodFil()}, {"andet.bin", "x"}}, 1613050},
        {"a name out of the archive", {{"../x", GodFil()}}, 1613050},
        {"a folder", {{"mappe/q27tmpzip.bin", GodFil()}}, 1613050},
        {"an absolute path", {{"/q27tmpzip.bin", GodFil()}}, 1613050},
        {"another name", {{"kasse.txt", GodFil()}}, 1613050},
        {"too large", {{navn, forStor}}, 1613050},
        {"another property's header", {{navn, andenEjendom}}, 1613051},
        {"no header", {{navn, GodFil().mid(kHoved.indexOf('\n') + 1)}}, 1613052},
        {"a malformed line", {{navn, fejlLinie}}, 1613054},
        {"an outside account without relation", {{navn, ukendtKonto}}, 1613054},
        {"a line in a reconciled period", {{navn, afstemt}}, 1613054},
        {"a NUL in a text", {{navn, nul}}, 1613054},
    };
    // Taken once, since no refused case may move it.
    const qint64 foer = Posteringer();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Afvist([&] { Overfoer(c.Entries); }), c.Code);
        EXPECT_EQ(Posteringer(), foer);
    }
    auto ingenZip = std::make_shared<TZippedFileByteArrayState>();
    ingenZip->setZippedFileByteArray("ikke et arkiv");
    EXPECT_EQ(Afvist([&] { FStub.overfoerIndlaesDataZipped(ingenZip, kOestergaard); }), 1613050);

    // The line is named: the file's column heading is its first line.
    QString tekst;
    // Lines count from the column heading, not from the property's header: the heading is 1,
    // vouchers 501 and 502 are 2 and 3, and the line with the NUL is 4.
    EXPECT_EQ(Afvist([&] { Overfoer({{navn, nul}}); }, &tekst), 1613054);
    EXPECT_TRUE(
        tekst.startsWith(QStringLiteral("Linie 4 i kassefilen kan ikke bogføres: linien indeholder et NUL-tegn")))
        << tekst.toStdString();

    FStub.cleanupK432Files();
    // The same content was sent above in archives that were refused and still goes through here,
    // so a refusal does not record the file as transferred.
    Overfoer({{navn, GodFil()}});
    EXPECT_EQ(Posteringer(), foer + 2);
    // The same file again is refused, naming the transfer that posted it; another file goes through.
    EXPECT_EQ(Afvist([&] { Overfoer({{navn, GodFil()}}); }, &tekst), 1613058);
    EXPECT_EQ(Posteringer(), foer + 2);
    EXPECT_TRUE(tekst.contains(QStringLiteral(" af DEMO, 2 posteringer)"))) << tekst.toStdString();
    // The text names the file by the first 12 hex digits of a SHA-256 taken of the unzipped
    // content, not of the zip.
    EXPECT_TRUE(tekst.contains(
        QString::fromLatin1(QCryptographicHash::hash(GodFil(), QCryptographicHash::Sha256).toHex().left(12))))
        << tekst.toStdString();
    // In this file ";50" occurs just before the voucher numbers, so 501 and 502 become 551 and 552
    // while the amounts stay. The changed content makes it another file.
    Overfoer({{navn, QByteArray(GodFil()).replace(";50", ";55")}});
    EXPECT_EQ(Posteringer(), foer + 4);
    EXPECT_EQ(Count(kKasseDagsumAfvigelser), 0) << "the balances' day totals hold the transferred postings";
    // The values after the import: outside account 2000 has become 201000, -1.250,50 is -125050
    // øre, and payment type 1 comes from the set-up, as the file names none.
    EXPECT_EQ(Count("SELECT count(*) FROM eksternpostering WHERE system_nummer = 5001 AND bilag = 501 AND konto = "
                    "201000 AND belob_oere = -125050 AND kode_betalingsart = 1 AND tekst = 'Foder'"),
        1);
    // The quotes are gone, the semicolon inside them is kept, and the Latin-1 ø is stored as the
    // same letter.
    EXPECT_EQ(Count("SELECT count(*) FROM eksternpostering WHERE system_nummer = 5001 AND bilag = 502 AND konto = "
                    "601000 AND belob_oere = 30000 AND tekst = ?1",
                  QStringLiteral("Bank; overført")),
        1);

    // A file the user saved in UTF-16 comes with its byte-order mark.
    const QString utf16 = QString::fromLatin1(GodFil().mid(kHoved.indexOf('\n') + 1)).replace(";50", ";60");
    // The property's header stays in single bytes. The UTF-16 text follows it, beginning with FF
    // FE, the mark for low byte first.
    QByteArray fil = kHoved.left(kHoved.indexOf('\n') + 1) + "\xFF\xFE";
    // size counts 16-bit units, hence times 2 for bytes. They are copied in the machine's own
    // order, which agrees with the mark on a little-endian machine.
    fil.append(reinterpret_cast<const char *>(utf16.utf16()), utf16.size() * 2);
    Overfoer({{navn, fil}});
    EXPECT_EQ(Count("SELECT count(*) FROM eksternpostering WHERE system_nummer = 5001 AND bilag IN (601, 602) "
                    "AND tekst IN ('Foder', ?1)",
                  QStringLiteral("Bank; overført")),
        2);
}

TEST_F(StandinBankdataFacadeTest, FiltersAreSeenFromTheirLevelDownAndKeepTheirLevel)
{
    const ImportFilterState kreds = NytFilter(kKreds, -1, QStringLiteral("Kredsens"));
    EXPECT_EQ(kreds->ejerNiveau(), QLatin1Char('K'));
    EXPECT_EQ(NytFilter(-1, kOestergaard, QStringLiteral("Østergårds"))->ejerNiveau(), QLatin1Char('E'));

    const QStringList demo{QStringLiteral("Kassefil fra andet system/K")};
    // Østergård sees the district's filters and its own; Vestergård, in the next check, does not
    // see the one Østergård keeps.
    EXPECT_EQ(Navne(kKreds, kOestergaard), (demo + QStringList{"Kredsens/K", "Østergårds/E"}));
    EXPECT_EQ(Navne(kKreds, kVestergaard), (demo + QStringList{"Kredsens/K"}));
    EXPECT_EQ(Navne(-1, -1), QStringList());
    // A name that cannot be seen from the property is no error: a state with an empty id comes
    // back.
    EXPECT_TRUE(FStub
                    .hentImportfilterPaaFilterNavn(
                        kKreds, kVestergaard, FilterType::KASSE, QStringLiteral("Østergårds"), QLatin1Char(' '))
                    ->id()
                    .isEmpty());
    const ImportFilterState fundet = FStub.hentImportfilterPaaFilterNavn(
        kKreds, kOestergaard, FilterType::KASSE, QStringLiteral("Kredsens"), QLatin1Char(' '));
    EXPECT_EQ(fundet->id(), kreds->id());
    EXPECT_EQ(fundet->feltNrDato(), 1);

    // A stored district filter is saved at its level from the property, never at the national one.
    kreds->setFeltNrDato(2);
    EXPECT_EQ(FStub.saveImportfilter(kKreds, kOestergaard, FilterType::KASSE, kreds)->ejerNiveau(), QLatin1Char('K'));
    // The same save is refused for two reasons. DEMO may not save at the national level, 1613040;
    // LANDSADM gets another code, 1613010, as the filter is already stored at the district's
    // level.
    EXPECT_EQ(Afvist([&] { FStub.saveImportfilter(-1, -1, FilterType::KASSE, kreds); }), 1613040);
    LogOn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"));
    EXPECT_EQ(Afvist([&] { FStub.saveImportfilter(-1, -1, FilterType::KASSE, kreds); }), 1613010);
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    EXPECT_EQ(Afvist([&] { NytFilter(kKreds, -1, QStringLiteral("Kredsens")); }), 1613041);
    EXPECT_EQ(Afvist([&] { NytFilter(kKreds, -1, QStringLiteral("  ")); }), 1613042);

    // A farmer may keep filters of his property, not of his district.
    LogOn(QStringLiteral("BONDE"), QStringLiteral("bonde"));
    EXPECT_EQ(Afvist([&] { NytFilter(kKreds, -1, QStringLiteral("Landmandens")); }), 1613040);
    EXPECT_EQ(Afvist([&] { FStub.sletImportfilter(kreds->id(), QLatin1Char('K')); }), 1613040);
    // The name refused at the district's level goes through at the property's.
    EXPECT_EQ(NytFilter(-1, kOestergaard, QStringLiteral("Landmandens"))->ejerNiveau(), QLatin1Char('E'));
}

TEST_F(StandinBankdataFacadeTest, OneLinkIsActiveAndSavingAnotherActiveAnswersTheOneItDeactivated)
{
    BankdataSammenhaengState aktiv;
    ImportFilterState filter;
    FStub.hentAktivBankdataSammenhaeng(kOestergaard, aktiv, filter);
    ASSERT_FALSE(aktiv->id().isEmpty());
    EXPECT_EQ(aktiv->betalingsart(), QStringLiteral("O"));
    EXPECT_EQ(aktiv->kontoGrund(), 6010);
    EXPECT_EQ(filter->filterNavn(), QStringLiteral("Demobanken"));
    EXPECT_EQ(filter->feltNrBelob(), 3);
    QStringList regler;
    for (const BankdataTekstTilKontoState &r : FStub.listBankdataKontoTekst(kOestergaard, aktiv->id(), true))
        regler.append(r->tekst() + QLatin1Char('>') + r->tekstKontoplan());
    EXPECT_EQ(regler, (QStringList{"NETTO>Privat forbrug", "SEAS>El og vand"}));

    BankdataSammenhaengState anden;
    const BankdataSammenhaengState ny = NySammenhaeng(QStringLiteral("Ny bank"), true, anden);
    EXPECT_EQ(ny->betalingsart(), QStringLiteral("O"));
    EXPECT_EQ(anden->id(), aktiv->id());
    EXPECT_FALSE(anden->aktiv());
    // An inactive link displaces none, so anden comes back without an id and no longer holds the
    // link from the save before.
    EXPECT_TRUE(NySammenhaeng(QStringLiteral("Reserve"), false, anden)->id() != ny->id());
    EXPECT_TRUE(anden->id().isEmpty());

    QStringList aktive;
    for (const BankdataSammenhaengState &s : FStub.listBankdataSammenhaeng(kOestergaard))
        if (s->aktiv())
            aktive.append(s->navn());
    EXPECT_EQ(aktive, QStringList{"Ny bank"});
    FStub.hentAktivBankdataSammenhaeng(kOestergaard, aktiv, filter);
    EXPECT_EQ(aktiv->id(), ny->id());
    FStub.hentAktivBankdataSammenhaeng(kVestergaard, aktiv, filter);
    EXPECT_TRUE(aktiv->id().isEmpty());
    EXPECT_TRUE(filter->id().isEmpty());
}

TEST_F(StandinBankdataFacadeTest, CopiesWantTheCallersLegalisationAndAskBeforeTheyReplace)
{
    OpsaetKasseimport();
    BankdataSammenhaengState aktiv;
    ImportFilterState filter;
    FStub.hentAktivBankdataSammenhaeng(kOestergaard, aktiv, filter);
    const BankdataTekstTilKontoStateArray regler = FStub.listBankdataKontoTekst(kOestergaard, aktiv->id(), false);
    ASSERT_EQ(regler.size(), 2);
    // Vestergård's one relation, without an account of its own. It must survive the refused copies
    // and the one that asks first, and be gone after the replacement.
    ASSERT_FALSE(GemRelation(kVestergaard, 9000, 0)->id().isEmpty());

    Execute("DELETE FROM legalisering WHERE bruger_id = 'DEMO' AND system_nummer = 5002");
    generel::InvalidStateStates fejl;
    // The system number is the property that receives, the member number the one copied from.
    // Without legalisation to Vestergård the code is 1613040 when it is the first and 1613044 when
    // it is the second.
    EXPECT_EQ(
        Afvist([&] { FStub.kopierKontorelationer(kKontoplan, kKreds, kVestergaard, 10001, true, fejl); }), 1613040);
    EXPECT_EQ(
        Afvist([&] { FStub.kopierKontorelationer(kKontoplan, kKreds, kOestergaard, 10002, true, fejl); }), 1613044);
    // The direction is the opposite here: the rules go from the system number to the member
    // number.
    EXPECT_EQ(
        Afvist([&] { FStub.kopierBankdataKontoTeksterTilAndenEjendom(kOestergaard, regler, 10002, true); }), 1613044);
    EXPECT_EQ(Count("SELECT count(*) FROM bankdata_tekst_konto WHERE system_nummer = 5002"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM bankdata_kontorelation WHERE system_nummer = 5002"), 1);

    Execute("INSERT INTO legalisering (bruger_id, system_nummer, bruger_type) VALUES ('DEMO', 5002, 10)");
    // 10001 is Østergård as well, and a property's relations cannot be copied onto itself.
    EXPECT_EQ(
        Afvist([&] { FStub.kopierKontorelationer(kKontoplan, kKreds, kOestergaard, 10001, true, fejl); }), 1506016);
    // With false the call does not throw when there are relations to replace. It puts the reason,
    // 1613055, in fejl and stores nothing, so a caller has to look at fejl.
    FStub.kopierKontorelationer(kKontoplan, kKreds, kVestergaard, 10001, false, fejl);
    ASSERT_EQ(fejl.size(), 1);
    EXPECT_EQ(fejl.front()->errorCode(), 1613055);
    EXPECT_EQ(Count("SELECT count(*) FROM bankdata_kontorelation WHERE system_nummer = 5002"), 1);
    // With true the old relations are replaced: 9000 goes, and Østergård's 2000 and 6000 take its
    // place.
    FStub.kopierKontorelationer(kKontoplan, kKreds, kVestergaard, 10001, true, fejl);
    QList<qint64> eksterne;
    for (const KontorelationState &r : FStub.listKontorelationer(kKontoplan, kKreds, kVestergaard)) {
        eksterne.append(r->eksternKonto());
        EXPECT_TRUE(r->kontoFindes());
    }
    EXPECT_EQ(eksterne, (QList<qint64>{2000, 6000}));
    EXPECT_TRUE(FStub.findesKontorelation(kVestergaard, 6000));
    EXPECT_FALSE(FStub.findesKontorelation(kVestergaard, 9000));

    // The copies arrive inactive and show in the list of active rules after the activation below.
    FStub.kopierBankdataKontoTeksterTilAndenEjendom(kOestergaard, regler, 10002, false);
    EXPECT_EQ(Count("SELECT count(*) FROM bankdata_tekst_konto WHERE system_nummer = 5002 AND aktiv = 0"), 2);
    FStub.saetAlleBankdataKontoTeksterTilAktive(kVestergaard, QString());
    EXPECT_EQ(FStub.listBankdataKontoTekst(kVestergaard, QString(), true).size(), 2);
}

// The client's facade object takes the link with its filter, and a live link that another save
// deactivated takes the server's state.
TEST_F(StandinBankdataFacadeTest, TheClientsLinkObjectsFollowTheServer)
{
    RegisterBankdataClasses();
    TBankdataFacadeCO &facade = *FSystem->bankdataFacade();
    TBankdataSammenhaengStateCO *aktiv = nullptr;
    TImportFilterStateCO *filter = nullptr;
    facade.hentAktivBankdataSammenhaeng(kOestergaard, aktiv, filter);
    ASSERT_NE(aktiv, nullptr);
    ASSERT_NE(filter, nullptr);
    // The link holds the very filter object handed out, not a copy.
    EXPECT_EQ(aktiv->filter(), filter);
    // 6010 and specification 0 joined: 6010 * 100 + 0 = 601000.
    EXPECT_EQ(aktiv->kontonummer()->AsInteger(), 601000);
    EXPECT_EQ(filter->datoFormat(), QStringLiteral("DD-MM-YYYY"));

    auto *ny = CreateNew<TBankdataSammenhaengStateCO>();
    ny->Setnavn(QStringLiteral("Ny bank"));
    ny->Setaktiv(true);
    ny->Setbetalingsart(QStringLiteral("12"));
    // The save changes two live objects: ny gets its id, and aktiv, which is not passed in, is
    // switched off as well.
    facade.gemBankdataSammenhaeng(ny, kOestergaard);
    EXPECT_FALSE(TKOVCorbaObject::IsNewID(ny));
    EXPECT_TRUE(ny->aktiv());
    EXPECT_FALSE(aktiv->aktiv());
    TKOVForretningsKlasse::Free(ny);
    TKOVForretningsKlasse::Free(filter);
    TKOVForretningsKlasse::Free(aktiv);
}

// Østergård's archive holds the feed supplier's e-invoice of 12,500.00 dated 4 January.
TEST_F(StandinBankdataFacadeTest, NewPostingsTakeAnUnlinkedArchiveVoucherOfTheirAmountAndDate)
{
    const auto postering = [](double Belob, int Dato) {
        auto p = std::make_shared<kasseregistrering::TEksternposteringState>();
        p->setId(QStringLiteral("[NEW]%1").arg(Dato));
        p->setBelob(Belob);
        p->setPosteringsDato(Dato);
        return p;
    };
    // One voucher for three candidates: the first posting takes it, the second has the same amount
    // and date but finds it taken, and the third is a day off.
    kasseregistrering::EksternposteringStateArray posteringer{
        postering(-12500, DemoDato(0, 104)), postering(-12500, DemoDato(0, 104)), postering(-12500, DemoDato(0, 105))};
    kasseregistrering::EksternposteringStateArray modposteringer{postering(12500, DemoDato(0, 104))};
    kasseregistrering::TKasseregistreringFacadeStub kasse;
    // The arrays go in and come back changed, so their sizes are checked before an element is
    // read.
    kasse.findMatchIArkiv(kOestergaard, posteringer, modposteringer);
    ASSERT_EQ(posteringer.size(), 3);
    // The address handed out is the stand-in's own, and it serves the voucher's document.
    EXPECT_TRUE(posteringer[0]->url().startsWith(FServer->BaseUrl() + QStringLiteral("/arkiv/dokument?")))
        << posteringer[0]->url().toStdString();
    const auto [status, side] = HentSide(posteringer[0]->url());
    EXPECT_EQ(status, 200);
    EXPECT_NE(side.find("Foderstoffen A/S"), std::string::npos) << side;
    EXPECT_EQ(posteringer[0]->urlOprindelse(), QLatin1Char('A'));
    EXPECT_TRUE(posteringer[1]->url().isEmpty());
    EXPECT_TRUE(posteringer[2]->url().isEmpty());
    ASSERT_EQ(modposteringer.size(), 1);
    EXPECT_TRUE(modposteringer[0]->url().isEmpty());
}

// The server writes the demo's sample files at start-up.
class StandinBankdataDemofilerTest : public StandinBankdataFacadeTest
{
protected:
    QStringList ServerArgs() const override
    {
        // The qualified name reaches the free function; a bare ServerArgs() would call this method
        // again without end.
        return StandinTest::ServerArgs() + QStringList{QStringLiteral("--demo-files"), Mappe()};
    }

    QString Mappe() const { return FFolder.filePath(QStringLiteral("demofiler")); }

    // A file that cannot be opened gives an empty array, which the counts in the test turn into a
    // failure.
    QByteArray Fil(const char *Navn) const
    {
        QFile fil(QDir(Mappe()).filePath(QString::fromLatin1(Navn)));
        return fil.open(QIODevice::ReadOnly) ? fil.readAll() : QByteArray();
    }
};

// The bank file is one of Østergård's bank account in the current year that its rules recognise; the
// chart and cash-book files of the other system go in through the district's filters.
TEST_F(StandinBankdataDemofilerTest, TheSampleFilesFitTheDemoFilters)
{
    const QStringList bank
        = QString::fromLatin1(Fil("bankfil-oestergaard.csv")).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // One heading and 50 postings; mid(1) below skips the heading.
    ASSERT_EQ(bank.size(), 51);
    const QString aar = QString::number(Kalender::IDag().year());
    for (const QString &linie : bank.mid(1)) {
        EXPECT_EQ(linie.section(QLatin1Char(';'), 0, 0).right(4), aar) << linie.toStdString();
        EXPECT_EQ(linie.count(QLatin1Char(';')), 3) << linie.toStdString();
    }
    EXPECT_FALSE(bank.filter(QStringLiteral("NETTO")).isEmpty());
    EXPECT_FALSE(bank.filter(QStringLiteral("SEAS")).isEmpty());

    OpsaetKasseimport();
    KontorelationStateArray relationer;
    const QList<QByteArray> kontoplan = Fil("kontoplan-andet-system.csv").split('\n');
    // The last line feed leaves an empty piece after the split. With 10 pieces, mid(1, 8) leaves
    // out both the heading and that piece.
    for (const QByteArray &linie : kontoplan.mid(1, kontoplan.size() - 2)) {
        auto r = std::make_shared<TKontorelationState>();
        r->setId(QStringLiteral("[NEW]6"));
        r->setEksternKonto(linie.split(';').value(0).toLongLong());
        r->setEksternKontoTekst(QString::fromLatin1(linie.split(';').value(1).trimmed()));
        relationer.append(r);
    }
    ASSERT_EQ(relationer.size(), 8);
    FStub.saveKontorelationerListe(kOestergaard, relationer);
    // at throws for an outside account missing here, so an unexpected relation fails the test
    // instead of getting account 0.
    const std::map<qint64, int> egne{{1000, 101000}, {1200, 121000}, {2000, 201000}, {3100, 311000}, {3300, 331000},
        {5000, 501000}, {5800, 711000}, {6000, 601000}};
    for (const KontorelationState &r : FStub.listKontorelationer(kKontoplan, kKreds, kOestergaard)) {
        if (r->kontoGrund() != 0)
            continue;
        r->setKontoGrund(egne.at(r->eksternKonto()) / 100);
        FStub.saveKontorelation(kKontoplan, kKreds, kOestergaard, r);
    }
    // 2000 and 6000 were saved by the set-up and came again with the list. A total of 8 shows that
    // they were not stored twice.
    EXPECT_EQ(FStub.listKontorelationer(kKontoplan, kKreds, kOestergaard).size(), 8);

    const qint64 foer = Posteringer();
    // The sample file is sent with the property's header put in front, as a transfer without one
    // is refused.
    Overfoer({{"q27tmpzip.bin",
        QByteArray("SYSTEMNUMMER=05001;EKSTERN OMS\xC6TNING\r\n") + Fil("kassefil-andet-system.csv")}});
    EXPECT_EQ(Posteringer(), foer + 8);
}

} // namespace StandinBankdataFacadeTest
} // namespace StandinTest
