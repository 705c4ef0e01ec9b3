// The produced printouts and documents of a property or district: the overview rows with their print
// settings, level markers and deletion dates, their deletion, the requests of a PDF by mail or to the
// archive, the parts of a print-line printout, the documents with their bytes and their edited uploads,
// the remark documents the document editor exports, the print log, and the consents, VAT and status-slip
// printouts, which the stand-in writes as one-page PDFs without storing them.
//
// A changed print setting gets the level marker "*" (set on this row); an unchanged one keeps its marker.
// A save also keeps whether the row's PDF was printed.

#include <QDate>
#include <QString>
#include <QStringList>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinRows.h"
#include "interfaces/udskrifter/dk_kov_q27_udskrifter_s.h"
#include "modules/bemerkninger/BemerkningDialogue.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/kontoplan/Kontoplan.h"
#include "modules/opgoerelse/Opgoerelse.h"
#include "modules/opgoerelsebilleder/OpgoerelseBilleder.h"
#include "modules/opgoerelsebilleder/OpgoerelseBillederPreview.h"
#include "modules/udskrifter/Udskrifter.h"
#include "modules/udskrifter/UdskrifterDialogue.h"
#include "modules/udskrifter/UdskrifterProduktion.h"

namespace Udskrifter {

namespace {

using Kontoplan::Refusal;
using Kontoplan::TFejl;
using TOversigtFacade = udskrifter::TUdskrifterFacadeSkeleton;
using udskrifter::DialogueUdskriftState;
using udskrifter::OversigtState;

constexpr TFejl kUdskriftUkendt{1901101, "Udskriften %1 findes ikke."};
constexpr TFejl kSiderOmbyttet{1901102, "Fra-siden må ikke ligge efter til-siden."};
constexpr TFejl kSletteDatoUgyldig{1901104, "Slettedatoen %1 er ikke en gyldig dato."};
constexpr TFejl kAndenEjendom{1901105, "Udskriften hører ikke til den valgte ejendom."};
constexpr TFejl kIkkeDokument{1901106, "Udskriften %1 er ikke et dokument."};
// This is the same code and wording as kUploadTomt in UdskrifterDialogue.cpp, which
// GemDialogueUpload raises. This entry is the one that gets the text stored, so a change of
// wording must be made in both places.
constexpr TFejl kTomtDokument{1901107, "Dokumentet har intet indhold og kan ikke gemmes."};
constexpr TFejl kBemerkningMangler{1901108, "Dokumentet mangler den bemærkning, det hører til."};
constexpr TFejl kIkkeLinier{1901109, "Udskriften %1 er ikke dannet af printlinier."};

// Texts the printout screens show; the stand-in itself never raises them.
constexpr TFejl kIngenTempNavn{1901034, "Der kan ikke dannes et midlertidigt filnavn til udskriften."};
constexpr TFejl kMailIgen{1901041, "PDF-filen er allerede bestilt eller sendt med mail. Vil du bestille den igen?"};
constexpr TFejl kSideUkendt{1901042, "Siden findes ikke i udskriften."};
constexpr TFejl kSoegTom{1901043, "Skriv den tekst, der skal søges efter."};
constexpr TFejl kArkivIgen{1901048, "PDF-filen er allerede sendt til arkivet. Vil du sende den igen?"};
constexpr TFejl kBestilt{1901200, "Bestillingen er igangsat. Udskrifterne vises her, når de er dannet."};
constexpr TFejl kAabnerIkke{1901500, "Dokumentet kan ikke åbnes. Årsag: %s"};
constexpr TFejl kLinieIkkeGemt{1110005, "Linien er ikke gemt."};
constexpr TFejl kTjekketOpgave{1110019, "Opgaven er tjekket. %s Vil du gemme alligevel?"};
constexpr TFejl kLaastOpgave{1110020, "Opgaven er låst. %s"};

// SeedOversigtTekster stores exactly the texts listed here, so a new text must be added to this
// list as well as declared above.
constexpr const TFejl *kOversigtTekster[] = {&kUdskriftUkendt, &kSiderOmbyttet, &kSletteDatoUgyldig, &kAndenEjendom,
    &kIkkeDokument, &kTomtDokument, &kBemerkningMangler, &kIkkeLinier, &kIngenTempNavn, &kMailIgen, &kSideUkendt,
    &kSoegTom, &kArkivIgen, &kBestilt, &kAabnerIkke, &kLinieIkkeGemt, &kTjekketOpgave, &kLaastOpgave};

// The place of a stored row: its district, and its property when it has one.
constexpr const char *kRaekkensSted
    = "SELECT kreds_nr, CASE WHEN system_nummer > 0 THEN system_nummer END FROM udskrift_oversigt "
      "WHERE id = CAST(?1 AS INTEGER)";

// The milliseconds the document window waits between looks at the work file of an opened document.
constexpr int kPollInterval = 500;

// A row's antal is the number of pages its printout has (the overview's "Antal sider"), not a setting.
constexpr const char *kOversigtKolonner
    = "SELECT id, system_nummer AS systemNummer, id AS udskriftID, udskrift_nr AS udskriftNr, "
      "udskrift_navn AS udskriftNavn, udgave, maerke, fejl, print_kov AS printKOV, print_kov_niv AS printKOVNiv, "
      "print_lok AS printLok, print_lok_niv AS printLokNiv, fra_side AS fraSide, fra_side_niv AS fraSideNiv, "
      "til_side AS tilSide, til_side_niv AS tilSideNiv, antal_sider AS antal, dannet_dato AS dannetDato, "
      "dannet_klok AS dannetKlok, slette_dato AS sletteDato, slette_dato_niv AS sletteDatoNiv, overfoert, "
      "periode_fra AS periodeFraDato, periode_til AS periodeTilDato, pdf_anfordret AS pDFAnfordret, "
      "ajour_ini AS ajourfoertInitialer, landmand, udskriftstype, pdf_arkiv AS pdfOvfTilArkiv, "
      "pdf_mail AS pdfOvfTilMail, pdf_udskrevet AS pdfUdskrevet FROM udskrift_oversigt ";

// The id is read by position, so id must stay the first column of kOversigtKolonner. It is set
// separately because the state carries it as text made by IdOfRow, while udskriftID carries the
// same number.
OversigtState OversigtAf(const TSqlStatement &Q)
{
    OversigtState o = RowValue<udskrifter::TOversigtState>(Q);
    o->setId(Hovedmodul::IdOfRow(Q.Int(0)));
    return o;
}

// A SystemNummer above 0 lists that property's rows and the district number is then ignored;
// otherwise only the district's own rows are listed, those without a property. District 12 with
// property 5001 gives the rows of 5001, while district 12 with property 0 gives the rows of
// district 12 and none of its properties'. The newest come first, and the id settles the order of
// rows produced at the same time.
udskrifter::OversigtStateArray ListOversigt(sqlite3 *Db, int KredsNummer, int SystemNummer, bool KunBudget)
{
    TSqlStatement q(Db,
        std::string(kOversigtKolonner)
            + "WHERE (CASE WHEN ?2 > 0 THEN system_nummer = ?2 ELSE kreds_nr = ?1 AND system_nummer <= 0 END) "
              "AND (?3 = 0 OR budget = 1) ORDER BY dannet_dato DESC, dannet_klok DESC, id DESC");
    q.Bind(1, KredsNummer).Bind(2, SystemNummer).Bind(3, int(KunBudget));
    udskrifter::OversigtStateArray raekker;
    while (q.Step())
        raekker.append(OversigtAf(q));
    return raekker;
}

// Turns the id a client sent into a row number that is known to exist. A result of 0 counts as no
// row and is refused without running the query. The answer holds only within the caller's
// transaction, so the write that relies on it belongs in the same one.
qint64 RaekkeAf(sqlite3 *Db, const QString &Id)
{
    const qint64 raekke = Hovedmodul::RowOfId(Id);
    TSqlStatement q(Db, "SELECT 1 FROM udskrift_oversigt WHERE id = ?1");
    q.Bind(1, raekke);
    if (raekke == 0 || !q.Step())
        throw Refusal(kUdskriftUkendt, Id);
    return raekke;
}

// Checks the row again although RaekkeAf may just have done so, because ListUdskrift passes a
// number straight from the request.
OversigtState Oversigt(sqlite3 *Db, qint64 Raekke)
{
    TSqlStatement q(Db, std::string(kOversigtKolonner) + "WHERE id = ?1");
    q.Bind(1, Raekke);
    if (!q.Step())
        throw Refusal(kUdskriftUkendt, Hovedmodul::IdOfRow(Raekke));
    return OversigtAf(q);
}

// The level marker of a setting: "*" when the row's value changes, else the marker it had.
QString Niveau(bool Aendret, QChar Gemt)
{
    // Aendret must come from comparing the stored value with the new one in the form it will be
    // stored in; see the update in GemOversigt.
    return QString(Aendret ? QChar(u'*') : Gemt);
}

// Saves the settings a user may change and reads the row back for the answer. The stored row is
// fetched before the update, since the markers are found by comparing with the old values. Other
// fields in the sent state, such as the page count or the production date, are not written.
OversigtState GemOversigt(sqlite3 *Db, const TCall &C, const udskrifter::TOversigtState &Ny)
{
    const qint64 raekke = RaekkeAf(Db, Ny.id());
    const OversigtState gemt = Oversigt(Db, raekke);
    // The order is judged only when both pages are above 0. From 5 to 3 is refused, while from 5
    // to 0 passes, as does 0 to 3.
    if (Ny.fraSide() > 0 && Ny.tilSide() > 0 && Ny.fraSide() > Ny.tilSide())
        throw Refusal(kSiderOmbyttet);
    // The value 0 passes as no deletion date; anything else must be a real calendar date. Both
    // checks come before the update, so a refused save changes nothing.
    if (Ny.sletteDato() != 0 && !Hovedmodul::AfDato(Ny.sletteDato()).isValid())
        throw Refusal(kSletteDatoUgyldig, QString::number(Ny.sletteDato()));
    // The print location is upper-cased and negative pages become 0 both where they are stored and
    // where they are compared. A sent "a" against a stored "A" is therefore no change and keeps
    // its marker, and page -3 against a stored 0 likewise. If the raw values were compared, saving
    // the same input again would set "*" each time. A change to either expression must be made in
    // both places.
    TSqlStatement(Db,
        "UPDATE udskrift_oversigt SET maerke = ?2, print_kov = ?3, print_kov_niv = ?4, print_lok = ?5, "
        "print_lok_niv = ?6, fra_side = ?7, fra_side_niv = ?8, til_side = ?9, til_side_niv = ?10, "
        "slette_dato = ?11, slette_dato_niv = ?12, ajour_ini = ?13, ajour_dato = ?14, pdf_udskrevet = ?15 "
        "WHERE id = ?1")
        .Bind(1, raekke)
        .Bind(2, Ny.maerke())
        .Bind(3, Ny.printKOV())
        .Bind(4, Niveau(Ny.printKOV() != gemt->printKOV(), gemt->printKOVNiv()))
        .Bind(5, Ny.printLok().toUpper())
        .Bind(6, Niveau(Ny.printLok().toUpper() != gemt->printLok(), gemt->printLokNiv()))
        .Bind(7, std::max(Ny.fraSide(), 0))
        .Bind(8, Niveau(std::max(Ny.fraSide(), 0) != gemt->fraSide(), gemt->fraSideNiv()))
        .Bind(9, std::max(Ny.tilSide(), 0))
        .Bind(10, Niveau(std::max(Ny.tilSide(), 0) != gemt->tilSide(), gemt->tilSideNiv()))
        .Bind(11, Ny.sletteDato())
        .Bind(12, Niveau(Ny.sletteDato() != gemt->sletteDato(), gemt->sletteDatoNiv()))
        .Bind(13, Hovedmodul::Initialer(C))
        .Bind(14, Hovedmodul::Today())
        .Bind(15, int(Ny.pdfUdskrevet()))
        .Run();
    return Oversigt(Db, raekke);
}

void SletOversigt(sqlite3 *Db, int SystemNummer, const udskrifter::TOversigtState &Raekke)
{
    const qint64 raekke = RaekkeAf(Db, Raekke.id());
    // The access rule looks at the row's stored place, while SystemNummer is a separate argument
    // of the call. Comparing the two stops a delete that names one property but points at another
    // one's row.
    if (Oversigt(Db, raekke)->systemNummer() != SystemNummer)
        throw Refusal(kAndenEjendom);
    // The parts refer to the printout by udskrift_id, so they are removed along with it. Both
    // deletes run in the caller's transaction, and no parts are left without their printout.
    TSqlStatement(Db, "DELETE FROM udskrift_oversigt_del WHERE udskrift_id = ?1").Bind(1, raekke).Run();
    TSqlStatement(Db, "DELETE FROM udskrift_oversigt WHERE id = ?1").Bind(1, raekke).Run();
}

// Marks the row's PDF asked for, and sent by mail or to the archive.
OversigtState BestilPdf(sqlite3 *Db, const TCall &C, const QString &Id, const char *Kolonne)
{
    const qint64 raekke = RaekkeAf(Db, Id);
    // A column name cannot be bound as a parameter, so Kolonne is pasted into the SQL. It must be
    // a fixed name from the code, as the two handlers give it ("pdf_mail" and "pdf_arkiv"), and
    // never text from a request. Asking again leaves the flags at 1 and only renews the initials
    // and the date.
    TSqlStatement(Db,
        std::string("UPDATE udskrift_oversigt SET pdf_anfordret = 1, ") + Kolonne
            + " = 1, ajour_ini = ?2, ajour_dato = ?3 WHERE id = ?1")
        .Bind(1, raekke)
        .Bind(2, Hovedmodul::Initialer(C))
        .Bind(3, Hovedmodul::Today())
        .Run();
    return Oversigt(Db, raekke);
}

udskrifter::UdskriftStateArray ListUdskrift(sqlite3 *Db, int UdskriftId)
{
    const OversigtState oversigt = Oversigt(Db, UdskriftId);
    // Only a printout of type AFP is read as print lines; other types are refused rather than
    // answered with an empty list. An AFP printout without stored parts does give an empty list.
    if (oversigt->udskriftstype() != QLatin1String("AFP"))
        throw Refusal(kIkkeLinier, QString::number(UdskriftId));
    TSqlStatement q(Db,
        "SELECT del_nr, fra_side, fra_linie, til_side, til_linie, linier FROM udskrift_oversigt_del WHERE udskrift_id "
        "= ?1 "
        "ORDER BY del_nr");
    q.Bind(1, UdskriftId);
    udskrifter::UdskriftStateArray dele;
    while (q.Step()) {
        auto d = std::make_shared<udskrifter::TUdskriftState>();
        // A part has no id of its own in the answer, so one is put together from the printout and
        // the part number: part 3 of printout 12 becomes "12:3".
        d->setId(QStringLiteral("%1:%2").arg(UdskriftId).arg(q.Int(0)));
        d->setUdskriftID(UdskriftId);
        d->setFraSide(int(q.Int(1)));
        d->setFraLinie(int(q.Int(2)));
        d->setTilSide(int(q.Int(3)));
        d->setTilLinie(int(q.Int(4)));
        d->setLinier(q.Blob(5));
        dele.append(d);
    }
    return dele;
}

qint64 KiloBytes(qsizetype Bytes)
{
    // Rounds up, so that a document with any content never shows as 0 KB: 0 bytes give 0, 1 byte
    // gives 1, 1024 give 1 and 1025 give 2.
    return (qint64(Bytes) + 1023) / 1024;
}

// Reads one row as a document, with its bytes only when MedIndhold is set. The size is filled in
// either way, so the blob is always read. GemRedigeret also uses the function for its refusal of
// rows that are not documents.
DialogueUdskriftState Dokument(sqlite3 *Db, const QString &Id, bool MedIndhold)
{
    const qint64 raekke = RaekkeAf(Db, Id);
    TSqlStatement q(Db,
        "SELECT id, system_nummer AS systemNr, kreds_nr AS kredsNummer, udskrift_nr AS bstNr, "
        "antal_sider AS antalSider, udgave, maerke, fejl, overfoert AS overfoer, periode_fra AS periodeStart, "
        "periode_til AS periodeSlut, ajour_ini AS brugerId, dannet_dato AS dannetDato, dannet_klok AS dannetKlok, "
        "slette_dato AS sletteDato, landmand AS kodeLandmand, udskriftstype AS udskriftsType, "
        "ajour_dato AS ajourDato, ajour_ini AS ajourIni, dokument FROM udskrift_oversigt WHERE id = ?1");
    q.Bind(1, raekke);
    // The result is not tested because RaekkeAf has just found the row on the same connection.
    q.Step();
    // NULL is what tells a plain printout from a document. A blob of length 0 is not NULL and
    // still counts as a document, of 0 KB.
    if (q.IsNull(q.ColumnIndex("dokument")))
        throw Refusal(kIkkeDokument, Id);
    DialogueUdskriftState d = RowValue<udskrifter::TDialogueUdskriftState>(q);
    const QByteArray indhold = q.Blob(q.ColumnIndex("dokument"));
    d->setId(Hovedmodul::IdOfRow(raekke));
    // An empty udgave has no first character to take, so 'A' is used in its place when the name is
    // looked up.
    d->setUdgaveNavn(
        UdgaveNavn(Db, d->bstNr(), d->kredsNummer(), d->udgave().isEmpty() ? QChar(u'A') : d->udgave().at(0)));
    d->setVersion(QStringLiteral("1"));
    d->setKiloBytes(KiloBytes(indhold.size()));
    if (MedIndhold)
        d->setUdskrift_binaer(indhold);
    return d;
}

DialogueUdskriftState GemRedigeret(
    sqlite3 *Db, const TCall &C, const udskrifter::TDialogueUdskriftState &D, const QString &Tekst)
{
    const qint64 raekke = RaekkeAf(Db, D.id());
    // Called only for its refusal; the result is dropped. GemDialogueUpload updates whatever row
    // it is given, so without this call an upload could turn a print-line printout into a
    // document.
    Dokument(Db, D.id(), false);
    GemDialogueUpload(Db, C, raekke, D.udskrift_binaer(), Tekst);
    // The document is read again after the upload, so the answer has the new size and initials.
    // The bytes are left out, as the client has just sent them.
    return Dokument(Db, D.id(), false);
}

void GemDlfExport(sqlite3 *Db, const TCall &C, const udskrifter::TDLFExportState &E)
{
    // The refusal is thrown inside the caller's transaction, so anything written up to that point
    // is rolled back.
    if (!BemerkningDialogue::GemEksport(Db, C, E))
        throw Refusal(kBemerkningMangler);
}

// The logged orders of the property whose ordered period meets Fra to Til (0: any), and the period they
// cover; without orders the property's task period.
udskrifter::UdskLogStateArray Udskriftslog(sqlite3 *Db, int SystemNummer, int &Fra, int &Til)
{
    // Two periods meet when each ends no earlier than the other begins. An order for 1 July 2023
    // to 30 June 2024 is found by a search for the calendar year 2024, although it begins before
    // it. A bound of 0 switches off its own half of the test.
    TSqlStatement q(Db,
        "SELECT id, system_nummer AS systemNr, bst_nr AS bstNr, udgave, udgave_navn AS udgaveNavn, "
        "periode_fra AS periodeStartDato, periode_til AS periodeSlutDato, bestil_dato AS bestilDato, "
        "bestil_klok AS bestilKlok, ajour_dato AS ajourDato, ajour_ini AS ajourIni FROM udskrift_log "
        "WHERE system_nummer = ?1 AND (?2 = 0 OR periode_til >= ?2) AND (?3 = 0 OR periode_fra <= ?3) "
        "ORDER BY bestil_dato DESC, bestil_klok DESC, id DESC");
    // Fra and Til serve as search bounds here and are overwritten at the end with the period
    // found, so they must be bound before that.
    q.Bind(1, SystemNummer).Bind(2, Fra).Bind(3, Til);
    udskrifter::UdskLogStateArray log;
    int fra = 0;
    int til = 0;
    while (q.Step()) {
        auto l = RowValue<udskrifter::TUdskLogState>(q);
        l->setId(Hovedmodul::IdOfRow(q.Int(0)));
        // A start date of 0 means none and is passed over; otherwise it would win as the earliest.
        // The end date needs no such test, since the largest value is sought and 0 never beats a
        // real date.
        if (l->periodeStartDato() > 0 && (fra == 0 || l->periodeStartDato() < fra))
            fra = l->periodeStartDato();
        til = std::max(til, l->periodeSlutDato());
        log.append(l);
    }
    // The fallback depends on the filtered list, so it also applies when the property has orders
    // but none within the searched period. If there is no stored task either, both dates stay 0.
    if (log.isEmpty()) {
        if (const opgoerelse::OpgavevalgState opgave = Opgoerelse::StoredOpgave(Db, SystemNummer)) {
            fra = opgave->opgoerelseFradato();
            til = opgave->opgoerelseTildato();
        }
    }
    // Both are set even when the caller sent bounds. The handler passes the request's own fields
    // by reference, and this is how the period gets back to the client.
    Fra = fra;
    Til = til;
    return log;
}

// A printout written as a one-page PDF document of the property, not stored: its id names what it is.
DialogueUdskriftState EnSide(
    sqlite3 *Db, int SystemNummer, const QString &Art, const QString &Titel, const QStringList &Linier)
{
    // A number that matches no property is not an error here: the page is then written without the
    // name line and the district is left unset. A caller that needs the property to exist must
    // check it first.
    TSqlStatement q(Db, "SELECT kreds_nr, navn FROM ejendom WHERE system_nummer = ?1");
    q.Bind(1, SystemNummer);
    QStringList linier;
    auto d = std::make_shared<udskrifter::TDialogueUdskriftState>();
    if (q.Step()) {
        d->setKredsNummer(int(q.Int(0)));
        linier.append(q.Text(1));
    }
    linier.append(Linier);
    const QByteArray pdf = EnSidePdf(Titel, linier);
    // The id is made of the kind and the property number, such as "moms:5001". It does not name a
    // row of udskrift_oversigt.
    d->setId(QStringLiteral("%1:%2").arg(Art).arg(SystemNummer));
    d->setSystemNr(SystemNummer);
    d->setAntalSider(1);
    d->setFejl(u' ');
    d->setOverfoer(u' ');
    d->setDannetDato(Hovedmodul::Today());
    d->setDannetKlok(Klokken());
    d->setAjourDato(Hovedmodul::Today());
    d->setVersion(QStringLiteral("1"));
    d->setUdskriftsType(QStringLiteral("PDF"));
    // The size comes from the finished PDF, so it follows the same rounding as for stored
    // documents.
    d->setKiloBytes(KiloBytes(pdf.size()));
    d->setUdskrift_binaer(pdf);
    return d;
}

// The VAT accounts' balances of the property's task period, one line each, or their sum.
QStringList Moms(sqlite3 *Db, int SystemNummer, bool Sum)
{
    using namespace OpgoerelseBillederPreview;
    const OpgoerelseBilleder::TOpgavePeriode periode = OpgoerelseBilleder::OpgavePeriode(Db, SystemNummer);
    // The balances and the heading use the same period, so the dates printed on the page are those
    // the amounts belong to.
    const TAar aar = AarsSaldi(Db, SystemNummer, periode);
    QStringList linier{QStringLiteral("Periode %1 - %2")
                           .arg(Hovedmodul::AfDato(periode.Fra).toString(QStringLiteral("dd.MM.yyyy")),
                               Hovedmodul::AfDato(periode.Til).toString(QStringLiteral("dd.MM.yyyy")))};
    // The VAT group is picked by its place in kPassiver. If the groups there are reordered, this
    // index must follow, or the page shows another group's accounts under the VAT heading.
    const TGruppe &moms = kPassiver[1];
    if (!Sum) {
        // The chart of accounts and the level serve only to find account names, so they are looked
        // up once before the loop and not at all for the sum.
        const int plan = Kontoplan::EjendommensKontoplan(Db, SystemNummer);
        const Kontoplan::TNiveau niveau = Kontoplan::FindNiveau(Db, -1, SystemNummer);
        // The balances are ordered by account number, so the loop starts at the first account not
        // below moms.Fra and stops after moms.Til, both ends included. The last two digits are
        // split off as a sub-number and both halves are padded with zeros: 123405 is printed as
        // 1234-05 and 7501 as 0075-01. A group without balances gives no lines, only the total
        // below.
        for (auto s = aar.Nu.lower_bound(moms.Fra); s != aar.Nu.end() && s->first <= moms.Til; ++s)
            linier.append(QStringLiteral("%1-%2 %3: %4")
                              .arg(s->first / 100, 4, 10, QChar(u'0'))
                              .arg(s->first % 100, 2, 10, QChar(u'0'))
                              .arg(Kontoplan::KontoTekst(Db, plan, niveau, s->first), Beloeb(s->second)));
    }
    // The total comes from the same group and year as the lines and is printed in both forms; with
    // Sum set it stands alone under the period.
    linier.append(QStringLiteral("Momstilsvar i alt: %1").arg(Beloeb(aar.NuAf(moms))));
    return linier;
}

} // namespace

void RegisterOversigt(TDispatcher &D)
{
    // Handlers that only read run their work in With, and those that change rows run it in
    // Transaction, so a refusal thrown halfway leaves nothing half stored.
    auto &f = D.Serve<TOversigtFacade>();
    // The right is judged by the district and property stored on the row whose id is sent, not by
    // those the client fills into the state. Otherwise a client could name its own property and
    // change another one's row. The save, the delete and the two PDF requests share it.
    const TRight raekkensRet = Right::Stored("oversigtState.id", kRaekkensSted);
    f.listOversigt(TAccess::Read, [](TCall &C, TOversigtFacade::TListOversigt &A) {
        A.Result = C.Server.Db.With(
            [&](sqlite3 *Db) { return ListOversigt(Db, A.kredsNummer, A.systemNummer, A.kunBudget); });
    });
    f.saveOversigt(TAccess::Change(raekkensRet), [](TCall &C, TOversigtFacade::TSaveOversigt &A) {
        const auto &raekke = Hovedmodul::Given(A.oversigtState, "Udskriften");
        A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) { return GemOversigt(Db, C, raekke); });
    });
    f.deleteOversigt(TAccess::Change(raekkensRet), [](TCall &C, TOversigtFacade::TDeleteOversigt &A) {
        const auto &raekke = Hovedmodul::Given(A.oversigtState, "Udskriften");
        C.Server.Db.Transaction([&](sqlite3 *Db) { SletOversigt(Db, A.systemNummer, raekke); });
    });
    f.listUdskrift(TAccess::Read, [](TCall &C, TOversigtFacade::TListUdskrift &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) { return ListUdskrift(Db, A.udskriftID); });
    });
    f.anfPDFPrint(TAccess::Change(raekkensRet), [](TCall &C, TOversigtFacade::TAnfPDFPrint &A) {
        const auto &raekke = Hovedmodul::Given(A.oversigtState, "Udskriften");
        A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) { return BestilPdf(Db, C, raekke.id(), "pdf_mail"); });
    });
    f.sendPDFTilArkiv(TAccess::Change(raekkensRet), [](TCall &C, TOversigtFacade::TSendPDFTilArkiv &A) {
        const auto &raekke = Hovedmodul::Given(A.oversigtState, "Udskriften");
        A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) { return BestilPdf(Db, C, raekke.id(), "pdf_arkiv"); });
    });
    f.hentDialogueUdskrift(TAccess::Read, [](TCall &C, TOversigtFacade::THentDialogueUdskrift &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) { return Dokument(Db, A.oversigtId, A.medIndhold); });
        // The nummer of the answer carries the waiting time to the document window and says
        // nothing about the document itself.
        A.nummer = kPollInterval;
    });
    f.saveDialogueUdskrift(TAccess::Change(Right::Stored("dialogueUdskriftState.id", kRaekkensSted)),
        [](TCall &C, TOversigtFacade::TSaveDialogueUdskrift &A) {
            const auto &dokument = Hovedmodul::Given(A.dialogueUdskriftState, "Dokumentet");
            // Asked before the storing transaction opens, so a refused upload leaves neither a
            // dialogue_upload row nor a changed document, while the count taken down stays down.
            AfvisUploadEfterOenske(C.Server.Db);
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) { return GemRedigeret(Db, C, dokument, A.tekst); });
            // Refusals leave the handler as exceptions, so this point is reached only when the
            // upload is stored and there is no error to report.
            A.fejl = {};
        });
    // The document editor is the advisers' tool; farmers write no remarks. The remark's place is judged
    // as its export is stored.
    f.saveDlfExport(TAccess::Change(Right::Types(UserGroup::All & ~UserGroup::Farmer)),
        [](TCall &C, TOversigtFacade::TSaveDlfExport &A) {
            const auto &eksport = Hovedmodul::Given(A.dlfExportState, "Dokumentet");
            C.Server.Db.Transaction([&](sqlite3 *Db) { GemDlfExport(Db, C, eksport); });
        });
    f.listUdskriftslogningerForBM(TAccess::Read, [](TCall &C, TOversigtFacade::TListUdskriftslogningerForBM &A) {
        // periodeFra and periodeTil go in as the search bounds and come out as the period covered,
        // because Udskriftslog takes them by reference.
        A.Result = C.Server.Db.With(
            [&](sqlite3 *Db) { return Udskriftslog(Db, A.systemNummer, A.periodeFra, A.periodeTil); });
    });
    f.udskrivSamtykker(TAccess::Read, [](TCall &C, TOversigtFacade::TUdskrivSamtykker &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            // EnSide accepts a number without a property and would write a consent page with no
            // name on it, so the property is checked first.
            Opgoerelse::CheckEjendom(Db, A.systemNummer);
            return EnSide(Db, A.systemNummer, QStringLiteral("samtykker"), QStringLiteral("Samtykker"),
                {QStringLiteral("Samtykke til at videregive regnskabsoplysninger til banken og kreditforeningen."),
                    QStringLiteral("Samtykke til at modtage regnskabet digitalt.")});
        });
    });
    f.udskrivMomsUdskrift(TAccess::Read, [](TCall &C, TOversigtFacade::TUdskrivMomsUdskrift &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            // The text sent by the client is added last, below the total, and is added even when
            // it is empty.
            return EnSide(Db, A.systemNummer, QStringLiteral("moms"), QStringLiteral("Momsopgørelse"),
                Moms(Db, A.systemNummer, false) << A.tekst);
        });
    });
    f.udskrivMomsUdskriftSum(TAccess::Read, [](TCall &C, TOversigtFacade::TUdskrivMomsUdskriftSum &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            return EnSide(Db, A.systemNummer, QStringLiteral("momssum"), QStringLiteral("Momsopgørelse i alt"),
                Moms(Db, A.systemNummer, true) << A.tekst);
        });
    });
    f.udskrivStatusseddel(TAccess::Read, [](TCall &C, TOversigtFacade::TUdskrivStatusseddel &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            // The status slip belongs to no property. The -1 stands for none, so the page holds
            // only the sent text and the id becomes "statusseddel:-1".
            return EnSide(Db, -1, QStringLiteral("statusseddel"), QStringLiteral("Statusseddel"), {A.tekst});
        });
    });
}

void SeedOversigtTekster(sqlite3 *Db)
{
    for (const TFejl *fejl : kOversigtTekster)
        Hovedmodul::GemFejltekst(Db, fejl->Code, 1, QString::fromUtf8(fejl->Text));
}

} // namespace Udskrifter
