// The overview of produced printouts on the stand-in: rows per property or district with their number of
// pages, print settings with their level markers and deletion date stored, deletion, the PDF flags,
// documents with their bytes, edited uploads and remark exports stored, the print log with its period and
// the one-page printouts; and the refusals of bad values and of users without the right, which change
// nothing.

#include <algorithm>

#include <QDate>

#include "StandinFixture.h"
#include "interfaces/udskrifter/dk_kov_q27_udskrifter_c.h"
#include "platform/Kalender.h"

namespace StandinTest {
namespace StandinUdskrifterOversigtTest {

using udskrifter::OversigtState;

constexpr int kKreds = 4;
// The SQL strings in the tests write this number out as 5001, so the constant and those literals
// must change together.
constexpr int kOestergaard = 5001;
constexpr int kVestergaard = 5002;

// Each test logs on before its first facade call, because the rights of the current user decide
// what is refused. Results are checked twice where it matters: on the state the facade hands back,
// and in the tables through Count.
class StandinUdskrifterOversigtTest : public StandinTest
{
protected:
    // Lists the property's rows anew on each call, so calling it after a save or a refusal shows
    // what is stored rather than a state the test has changed. ADD_FAILURE fails the test without
    // leaving the function, which a fatal assertion cannot do in a function returning a value; the
    // empty state then lets callers dereference the result without crashing.
    OversigtState Raekke(int SystemNummer, int Nummer)
    {
        for (const OversigtState &r : FFacade.listOversigt(kKreds, SystemNummer, false))
            if (r->udskriftNr() == Nummer)
                return r;
        ADD_FAILURE() << "no printout " << Nummer;
        return std::make_shared<udskrifter::TOversigtState>();
    }

    // Counts over all properties, so a row removed from the wrong one shows as well.
    qint64 Raekker() const { return Count("SELECT COUNT(*) FROM udskrift_oversigt"); }

    udskrifter::TUdskrifterFacadeStub FFacade;
};

TEST_F(StandinUdskrifterOversigtTest, TheOverviewListsAPropertysRowsAndADistrictsOwn)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    QStringList typer;
    for (const OversigtState &r : FFacade.listOversigt(kKreds, kOestergaard, false))
        typer.append(QStringLiteral("%1 %2").arg(r->udskriftNr()).arg(r->udskriftstype()));
    // Sorted because the order of the listing is not part of what is tested. Sorting as text works
    // since all the numbers have three digits.
    typer.sort();
    EXPECT_EQ(
        typer, QStringList({"501 PDF", "570 DLF", "600 AFP", "620 PDF", "685 PDF", "700 DLF", "710 DLF", "730 DLF"}));
    // A row's antal is its printout's number of pages.
    EXPECT_EQ(Raekke(kOestergaard, 600)->antal(),
        Count("SELECT antal_sider FROM udskrift_oversigt WHERE system_nummer = 5001 AND udskrift_nr = 600"));
    // Keeps the comparison above from passing on a trivial 0 or 1.
    EXPECT_GT(Raekke(kOestergaard, 600)->antal(), 1);
    EXPECT_TRUE(Raekke(kOestergaard, 620)->pdfOvfTilArkiv());
    EXPECT_TRUE(Raekke(kOestergaard, 685)->pdfOvfTilMail());
    QStringList budget;
    // With the last argument true, only three of the eight rows above remain.
    for (const OversigtState &r : FFacade.listOversigt(kKreds, kOestergaard, true))
        budget.append(QString::number(r->udskriftNr()));
    budget.sort();
    EXPECT_EQ(budget, QStringList({"700", "710", "730"}));

    // Makes 501 a row of the district itself, with system number -1, and sets budget because the
    // next listing asks for budget rows. Other tests fetch 501 on Østergård, so they depend on
    // this change not reaching their data.
    Execute(
        "UPDATE udskrift_oversigt SET system_nummer = -1, budget = 1 WHERE system_nummer = 5001 AND udskrift_nr = 501");
    const udskrifter::OversigtStateArray kreds = FFacade.listOversigt(kKreds, -1, true);
    // Fatal, because the next line indexes the first element.
    ASSERT_EQ(kreds.size(), 1);
    EXPECT_EQ(kreds[0]->udskriftNr(), 501);
    // Another district does not see the row, although it asks with the same -1.
    EXPECT_TRUE(FFacade.listOversigt(7, -1, false).isEmpty());
}

TEST_F(StandinUdskrifterOversigtTest, PrintSettingsAreStoredWithTheirMarkersAndBadOnesRefused)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    const OversigtState raekke = Raekke(kOestergaard, 600);
    // Dates are whole numbers in the form yyyymmdd, and adding 101 to the year times 10000 gives 1
    // January. If IDag is 15 November 2025, three months on lies in 2026 and the result is
    // 20260101.
    const int sletteDato = Kalender::IDag().addMonths(3).year() * 10000 + 101;
    // Written in lower case on purpose: the saved row comes back with KONTOR.
    raekke->setPrintLok(QStringLiteral("kontor"));
    raekke->setFraSide(2);
    raekke->setTilSide(3);
    // Read before setAntal below, which overwrites the value in this same object.
    const int sider = raekke->antal();
    // The number of pages is the server's: one sent back changes nothing.
    raekke->setAntal(sider + 100);
    raekke->setSletteDato(sletteDato);
    const OversigtState gemt = FFacade.saveOversigt(raekke);
    EXPECT_EQ(gemt->id(), raekke->id());
    EXPECT_EQ(gemt->printLok(), QStringLiteral("KONTOR"));
    // A field given a value here gets the marker '*', while printKOV, which the test leaves alone,
    // keeps a blank.
    EXPECT_EQ(gemt->printLokNiv(), u'*');
    EXPECT_EQ(gemt->printKOVNiv(), u' ');
    EXPECT_EQ(gemt->fraSideNiv(), u'*');
    EXPECT_EQ(gemt->sletteDatoNiv(), u'*');
    // Fetched again, so these checks cover the stored row and not just the answer to the save.
    const OversigtState igen = Raekke(kOestergaard, 600);
    EXPECT_EQ(igen->sletteDato(), sletteDato);
    EXPECT_EQ(igen->antal(), sider);
    EXPECT_EQ(igen->tilSide(), 3);
    EXPECT_EQ(igen->ajourfoertInitialer(), QStringLiteral("DEMO"));

    struct TTilfaelde
    {
        const char *Hvad;
        // A lambda without captures converts to this plain function pointer, so each case can
        // carry its own change to the row.
        void (*Saet)(udskrifter::TOversigtState &);
        int Kode;
    };
    // Each case spoils one thing. The first sets the start page to 5 while the save above left the
    // end page at 3; the second gives 31 February, a date that does not exist; the third names an
    // id that no row has.
    const TTilfaelde tilfaelde[] = {
        {"pages reversed", [](udskrifter::TOversigtState &R) { R.setFraSide(5); }, 1901102},
        {"date", [](udskrifter::TOversigtState &R) { R.setSletteDato(20250231); }, 1901104},
        {"unknown row", [](udskrifter::TOversigtState &R) { R.setId(QStringLiteral("999999")); }, 1901101},
    };
    for (const TTilfaelde &t : tilfaelde) {
        SCOPED_TRACE(t.Hvad);
        // A fresh row for each case, otherwise the bad value of one would follow into the next.
        const OversigtState ny = Raekke(kOestergaard, 600);
        // A good change sent along with the bad one. That KONTOR is still stored afterwards shows
        // that the save is refused as a whole.
        ny->setPrintLok(QStringLiteral("ANDET"));
        t.Saet(*ny);
        EXPECT_EQ(RefusalCode([&] { FFacade.saveOversigt(ny); }), t.Kode);
        EXPECT_EQ(Raekke(kOestergaard, 600)->printLok(), QStringLiteral("KONTOR"));
    }

    // Without an update legalisation on the property nothing is stored.
    LogOn(QStringLiteral("LANDMAND"), QStringLiteral("landmand"));
    // The user can list this row, so the refusals below concern changing it, not finding it.
    const OversigtState vest = Raekke(kVestergaard, 901);
    vest->setMaerke(QStringLiteral("afvist"));
    EXPECT_EQ(RefusalCode([&] { FFacade.saveOversigt(vest); }), 1005001);
    EXPECT_EQ(RefusalCode([&] { FFacade.sendPDFTilArkiv(kKreds, kVestergaard, vest); }), 1005001);
    // The expected 1 is a row that has its archive flag from the start; the first test finds that
    // flag on 620. Had either refused call stored its change, 901 would count too and give 2.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM udskrift_oversigt WHERE maerke = 'afvist' OR pdf_arkiv = 1"), 1);
}

TEST_F(StandinUdskrifterOversigtTest, ARowIsDeletedWithItsPartsOnlyFromItsOwnProperty)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    const OversigtState raekke = Raekke(kOestergaard, 600);
    const qint64 foer = Raekker();
    // The row exists but belongs to Østergård. The code differs from the 1005001 given for a
    // missing right just below.
    EXPECT_EQ(RefusalCode([&] { FFacade.deleteOversigt(kVestergaard, raekke); }), 1901105);
    LogOn(QStringLiteral("KREDSADMIN"), QStringLiteral("kredsadm"));
    EXPECT_EQ(RefusalCode([&] { FFacade.deleteOversigt(kOestergaard, raekke); }), 1005001);
    EXPECT_EQ(Raekker(), foer);

    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    FFacade.deleteOversigt(kOestergaard, raekke);
    EXPECT_EQ(Raekker(), foer - 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM udskrift_oversigt_del WHERE udskrift_id = " + raekke->id().toStdString()), 0);
    // Asking for a deleted printout gives the same code as saving an unknown row.
    EXPECT_EQ(RefusalCode([&] { FFacade.listUdskrift(raekke->udskriftID()); }), 1901101);

    // The editable documents of an order number go with sletDLFUdskrifter.
    FFacade.sletDLFUdskrifter(kOestergaard, 570);
    // One less than after the first deletion: 570 is a single row.
    EXPECT_EQ(Raekker(), foer - 2);
}

TEST_F(StandinUdskrifterOversigtTest, APdfIsAskedByMailOrSentToTheArchive)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    const OversigtState mail = FFacade.anfPDFPrint(Raekke(kOestergaard, 600));
    EXPECT_TRUE(mail->pDFAnfordret());
    EXPECT_TRUE(mail->pdfOvfTilMail());
    EXPECT_FALSE(mail->pdfOvfTilArkiv());
    const OversigtState arkiv = FFacade.sendPDFTilArkiv(kKreds, kOestergaard, Raekke(kOestergaard, 501));
    EXPECT_TRUE(arkiv->pdfOvfTilArkiv());
    // The returned state is not enough; the flag must also be on the row when it is listed again.
    EXPECT_TRUE(Raekke(kOestergaard, 501)->pdfOvfTilArkiv());
}

TEST_F(StandinUdskrifterOversigtTest, DocumentsComeWithTheirBytesAndEditedOnesAreStored)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    const OversigtState pdf = Raekke(kOestergaard, 501);
    // Filled in by the call through a reference, so it has to be a variable even where its value
    // is not looked at.
    int interval = 0;
    const udskrifter::DialogueUdskriftState dokument
        = FFacade.hentDialogueUdskrift(pdf->id(), QStringLiteral("/tmp/x.pdf"), true, interval);
    EXPECT_EQ(interval, 500);
    EXPECT_EQ(dokument->id(), pdf->id());
    EXPECT_EQ(dokument->bstNr(), 501);
    EXPECT_EQ(dokument->udskriftsType(), QStringLiteral("PDF"));
    EXPECT_TRUE(dokument->udskrift_binaer().startsWith("%PDF-"));
    // Kilobytes are rounded up: 1024 bytes give 1 and 1025 bytes give 2.
    EXPECT_EQ(dokument->kiloBytes(), (dokument->udskrift_binaer().size() + 1023) / 1024);
    // The third argument decides whether the bytes come along.
    EXPECT_TRUE(FFacade.hentDialogueUdskrift(pdf->id(), QString(), false, interval)->udskrift_binaer().isEmpty());
    // Row 600 is of type AFP, unlike the PDF and DLF rows that are fetched here.
    EXPECT_EQ(
        RefusalCode([&] { FFacade.hentDialogueUdskrift(Raekke(kOestergaard, 600)->id(), QString(), true, interval); }),
        1901106);

    const udskrifter::DialogueUdskriftState dlf
        = FFacade.hentDialogueUdskrift(Raekke(kOestergaard, 570)->id(), QString(), true, interval);
    // The length is given because the text holds a zero byte: 6 letters, the zero and 8 letters
    // make 15. Without it the array would end after "rettet", and a store that cuts at the zero
    // would go unnoticed.
    dlf->setUdskrift_binaer(QByteArray("rettet\0dokument", 15));
    generel::InvalidStateStates fejl;
    FFacade.saveDialogueUdskrift(dlf, QStringLiteral("<xml/>"), fejl);
    EXPECT_TRUE(fejl.isEmpty());
    EXPECT_EQ(FFacade.hentDialogueUdskrift(dlf->id(), QString(), true, interval)->udskrift_binaer(),
        QByteArray("rettet\0dokument", 15));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM udskrift_oversigt WHERE dokument_tekst = '<xml/>'"), 1);
    // With neither bytes nor XML there is nothing to store, and the upload is refused. The state
    // keeps its empty bytes for the uploads that follow.
    dlf->setUdskrift_binaer({});
    EXPECT_EQ(RefusalCode([&] { FFacade.saveDialogueUdskrift(dlf, QString(), fejl); }), 1901107);
    // The member XML alone leaves the document as it was; every upload is kept as it came.
    FFacade.saveDialogueUdskrift(dlf, QStringLiteral("<medlem/>"), fejl);
    EXPECT_EQ(FFacade.hentDialogueUdskrift(dlf->id(), QString(), true, interval)->udskrift_binaer(),
        QByteArray("rettet\0dokument", 15));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM dialogue_upload WHERE xml_tekst = '<medlem/>' AND length(dokument) = 0"), 1);
    // The option refuses the next upload once, and stores nothing of it.
    Execute("INSERT INTO dialogue_afvis (antal) VALUES (1)");
    EXPECT_EQ(RefusalCode([&] { FFacade.saveDialogueUdskrift(dlf, QStringLiteral("<igen/>"), fejl); }), 1901110);
    FFacade.saveDialogueUdskrift(dlf, QStringLiteral("<igen/>"), fejl);
    // The same XML was sent twice, so a count of 1 shows that the refused upload left no row.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM dialogue_upload WHERE xml_tekst = '<igen/>'"), 1);

    auto eksport = std::make_shared<udskrifter::TDLFExportState>();
    eksport->setByteArray(QByteArray("bem"));
    // The id is the prefix followed by a task number, so a lowest id of 12 would give "opg:12".
    // Taking the lowest picks one definite task of Østergård.
    const QString opgave = QStringLiteral("opg:")
        + QString::number(Count("SELECT min(id) FROM budget_opgave WHERE system_nummer = 5001"));
    eksport->setBudgetBemerkningID(opgave);
    FFacade.saveDlfExport(eksport);
    EXPECT_EQ(
        Count("SELECT COUNT(*) FROM dlf_export WHERE budget_bemerkning_id = ?1 AND ajour_ini = 'DEMO'", opgave), 1);
    eksport->setBudgetBemerkningID(QString());
    EXPECT_EQ(RefusalCode([&] { FFacade.saveDlfExport(eksport); }), 1901108);
    LogOn(QStringLiteral("LANDMAND"), QStringLiteral("landmand"));
    eksport->setBudgetBemerkningID(QStringLiteral("78"));
    EXPECT_EQ(RefusalCode([&] { FFacade.saveDlfExport(eksport); }), 1005001);
    // Still only the first export: neither the empty id nor the user without the right added a
    // row.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM dlf_export"), 1);
}

TEST_F(StandinUdskrifterOversigtTest, ThePrintLogListsTheOrdersWithThePeriodTheyCover)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    const OversigtState aarsrapport = Raekke(kOestergaard, 600);
    int fra = 0;
    int til = 0;
    const udskrifter::UdskLogStateArray log = FFacade.listUdskriftslogningerForBM(kOestergaard, fra, til);
    QList<int> numre;
    for (const udskrifter::UdskLogState &l : log)
        numre.append(l->bstNr());
    std::sort(numre.begin(), numre.end());
    // These are the PDF and AFP rows from the first test's listing; the DLF ones, 570, 700, 710
    // and 730, are not in the log.
    EXPECT_EQ(numre, QList<int>({501, 600, 620, 685}));
    EXPECT_EQ(fra, aarsrapport->periodeFraDato());
    EXPECT_EQ(til, aarsrapport->periodeTilDato());

    // Reset before each call, so that no period from the previous property is passed in.
    fra = til = 0;
    const udskrifter::UdskLogStateArray vestergaard = FFacade.listUdskriftslogningerForBM(kVestergaard, fra, til);
    ASSERT_EQ(vestergaard.size(), 1);
    EXPECT_EQ(vestergaard[0]->bstNr(), 600);
    fra = til = 0;
    EXPECT_TRUE(FFacade.listUdskriftslogningerForBM(5005, fra, til).isEmpty());
}

TEST_F(StandinUdskrifterOversigtTest, ConsentsVatAndStatusSlipsAreOnePagePdfs)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    struct TTilfaelde
    {
        const char *Hvad;
        udskrifter::DialogueUdskriftState Dokument;
        const char *Tekst;
    };
    // All four documents are made while the array is filled, before the loop and its trace begin.
    // The \xf8 is the single Latin-1 byte for ø; as UTF-8 it would be two bytes and the search
    // would miss it.
    const TTilfaelde tilfaelde[] = {
        {"consents", FFacade.udskrivSamtykker(kOestergaard), "Samtykker"},
        {"VAT", FFacade.udskrivMomsUdskrift(kOestergaard, QStringLiteral("Kvartal")), "Momsopg\xf8relse"},
        {"summed VAT", FFacade.udskrivMomsUdskriftSum(kOestergaard, QString()), "Momstilsvar i alt"},
        {"status slip", FFacade.udskrivStatusseddel(QStringLiteral("Status 2025")), "Status 2025"},
    };
    for (const TTilfaelde &t : tilfaelde) {
        SCOPED_TRACE(t.Hvad);
        const QByteArray pdf = t.Dokument->udskrift_binaer();
        EXPECT_TRUE(pdf.startsWith("%PDF-1.4"));
        EXPECT_TRUE(pdf.contains("/Count 1"));
        // Searches the raw file, so the page text must lie there uncompressed.
        EXPECT_TRUE(pdf.contains(t.Tekst));
        EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
        EXPECT_EQ(t.Dokument->udskriftsType(), QStringLiteral("PDF"));
        EXPECT_FALSE(t.Dokument->id().isEmpty());
    }
    // Only that an unknown property is refused is checked, not with which code.
    EXPECT_NE(RefusalCode([&] { FFacade.udskrivSamtykker(987654); }), 0);
}

TEST_F(StandinUdskrifterOversigtTest, TemplatesAreKeptPerOwnerAndChangedOnlyByItsUsers)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    // Builds an unsaved template. The owner is given by one of the two numbers, with the other
    // left at 0.
    const auto ny = [](int Kreds, int System, const char *Navn) {
        auto s = std::make_shared<udskrifter::TUdskriftSkabelonState>();
        s->setKredsNummer(Kreds);
        s->setSystemNummer(System);
        s->setSkabelontype(QStringLiteral("FAKTURA"));
        s->setNavn(QString::fromUtf8(Navn));
        s->setSkabelon(QStringLiteral("<design/>"));
        return s;
    };
    // The demo's own templates (the country's standard ones and the district's) stay beside the test's.
    const qint64 demoens = Count("SELECT COUNT(*) FROM udskrift_skabelon");
    const udskrifter::UdskriftSkabelonState egen = FFacade.saveUdskriftSkabelon(ny(0, kOestergaard, "Østergårds"));
    EXPECT_FALSE(egen->id().isEmpty());
    EXPECT_EQ(egen->version(), 1);
    FFacade.saveUdskriftSkabelon(ny(kKreds, 0, "Kredsens"));
    FFacade.saveUdskriftSkabelon(ny(0, kVestergaard, "Vestergårds"));
    // An empty Id searches by owner, and Med tells whether the template text is to come along.
    const auto soeg = [](int Kreds, int System, const QString &Id, bool Med) {
        auto s = std::make_shared<udskrifter::TUdskriftSkabelonSoegeParam>();
        s->setKredsNummer(Kreds);
        s->setSystemNummer(System);
        s->setUdskriftSkabelonId(Id);
        s->setHentSkabelon(Med);
        return s;
    };
    QStringList navne;
    for (const udskrifter::UdskriftSkabelonState &s :
        FFacade.listUdskriftSkabelon(soeg(kKreds, kOestergaard, {}, false))) {
        // Leaves out the demo's own templates by their initials, while the check below on the
        // missing text covers them too.
        if (s->ajourIni() != QLatin1String("KOV"))
            navne.append(s->navn());
        EXPECT_TRUE(s->skabelon().isEmpty());
    }
    // Not sorted first, so the order of the answer counts here. Vestergård's template is absent,
    // as it belongs to another property.
    EXPECT_EQ(navne, QStringList({"Kredsens", "Østergårds"}));
    // Found by id alone, with both owner numbers 0.
    const udskrifter::UdskriftSkabelonStateArray en = FFacade.listUdskriftSkabelon(soeg(0, 0, egen->id(), true));
    ASSERT_EQ(en.size(), 1);
    EXPECT_EQ(en[0]->skabelon(), QStringLiteral("<design/>"));

    egen->setNavn(QStringLiteral("Rettet"));
    EXPECT_EQ(FFacade.saveUdskriftSkabelon(egen)->version(), 2);
    // A saved template cannot be moved to another property.
    egen->setSystemNummer(kVestergaard);
    EXPECT_EQ(RefusalCode([&] { FFacade.saveUdskriftSkabelon(egen); }), 1901113);
    EXPECT_EQ(RefusalCode([&] { FFacade.saveUdskriftSkabelon(ny(0, kOestergaard, " ")); }), 1901112);

    // LANDMAND may read Vestergård only: neither saving there nor deleting Østergård's and Vestergård's
    // together changes anything.
    LogOn(QStringLiteral("LANDMAND"), QStringLiteral("landmand"));
    EXPECT_EQ(RefusalCode([&] { FFacade.saveUdskriftSkabelon(ny(0, kVestergaard, "Landmandens")); }), 1005001);
    QList<QString> ids;
    for (const udskrifter::UdskriftSkabelonState &s : FFacade.listUdskriftSkabelon(soeg(0, kVestergaard, {}, false))) {
        // A property's listing can also hold templates it does not own, as Østergård's held the
        // district's, and those must not be deleted.
        if (s->systemNummer() == kVestergaard)
            ids.append(s->id());
    }
    ids.append(en[0]->id());
    EXPECT_EQ(RefusalCode([&] { FFacade.deleteUdskriftSkabelon(ids); }), 1005001);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM udskrift_skabelon"), demoens + 3);
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    FFacade.deleteUdskriftSkabelon(ids);
    // Of the test's three templates the two in the list are gone and the district's remains.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM udskrift_skabelon"), demoens + 1);
}

} // namespace StandinUdskrifterOversigtTest
} // namespace StandinTest
