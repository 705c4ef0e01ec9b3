#pragma once

// What the units of the cash-book module share: the posting store's columns and the reading of a
// stored posting, the accounting years and period states of a property, the refusals with their error
// codes and texts, the handler hooks of each unit, and the generator of postings that the demo data and
// the --generate-postings option use.

#include <memory>
#include <optional>

#include <QString>

#include "StandinFault.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_s.h"

struct sqlite3;
struct TCall;
class TSqlStatement;
class TStandinDatabase;

namespace Kasseregistrering {

using TFacade = kasseregistrering::TKasseregistreringFacadeSkeleton;

// An error of a posting: its code (area 610, the cash book's) and its Danish text.
struct TFejl
{
    int Code;
    const char *Text;
};

constexpr TFejl kKontoUkendt{1610001, "Kontoen findes ikke i ejendommens kontoplan."};
constexpr TFejl kDatoUdenforRegnskabsaar{1610002, "Posteringsdatoen ligger ikke i et af ejendommens regnskabsår."};
constexpr TFejl kPeriodeLaast{1610003, "Regnskabsåret er låst. Posteringer i det kan ikke ændres."};
// A reconciliation period in which the posting's kind is locked (check and lock dialog).
constexpr TFejl kArtLaast{1610014, "Perioden er låst. Posteringer i den kan ikke ændres."};
constexpr TFejl kBilagMangler{1610004, "Bilagsnummer skal udfyldes."};
constexpr TFejl kPosteringUkendt{1610005, "Posteringen findes ikke. Den kan være slettet af en anden bruger."};
constexpr TFejl kPeriodeOmvendt{1610007, "Fra-datoen må ikke ligge efter til-datoen."};
constexpr TFejl kBetalingsartUkendt{1610010, "Betalingsarten findes ikke på ejendommen."};
constexpr TFejl kMomskodeUkendt{1610011, "Momskoden findes ikke."};
constexpr TFejl kStedUkendt{1610012, "Stedet findes ikke på ejendommen."};
constexpr TFejl kProduktionsgrenUkendt{1610013, "Produktionsgrenen findes ikke på ejendommen."};
// The matching of a payment with a sales invoice of the sister product.
constexpr TFejl kFakturaUkendt{1610470, "Fakturaen findes ikke i salgsprogrammet."};
constexpr TFejl kFakturaMatchet{1610471, "Fakturaen er allerede matchet med en betaling."};

// An error of the object ObjectId of the class CName on its property Property.
generel::InvalidStateState Fejl(const TFejl &Fejl, const QString &ObjectId, const char *Property,
    const QString &CName = QStringLiteral("EksternposteringState"));
// The refusal of a call: the InvalidStateException of Fejl on the property Property of the class CName.
EStandinFault Afvist(const TFejl &Fejl, const QString &CName, const char *Property);
// Stores the text of Fejl among the error texts of area 610, the cash book's.
void GemTekst(sqlite3 *Db, const TFejl &Fejl);

// The questions whether to undo a state of the period that a change touches, with the value that the
// client adds to "posteringsTilstandsaendring" when the user answers Yes.
struct TSpoergsmaal
{
    char Tilstand; // the state in the table of period states
    int Code;
    int Vaerdi;
    const char *Text;
};

constexpr TSpoergsmaal kSpoergsmaal[] = {
    {'O', 1501061, 8, "Posteringsperioden er tjekket i årsopgørelsen. Vil du ophæve tjekket?"},
    {'A', 1610112, 1, "Perioden er afstemt. Vil du ophæve afstemningen?"},
    {'B', 1610113, 2, "Perioden er tjekket og afstemt. Vil du ophæve tjekket og afstemningen?"},
    {'T', 1610116, 4, "Perioden er tjekket. Vil du ophæve tjekket?"},
};

// The posting's columns in the order Postering reads them.
extern const char *const kKolonner;

// A stored posting from a row of kKolonner.
kasseregistrering::EksternposteringState Postering(const TSqlStatement &Q);
// The property's stored posting of the id; null when it holds none under it (a new id names none).
kasseregistrering::EksternposteringState GemtPostering(sqlite3 *Db, int SystemNummer, const QString &Id);

// The accounting year of a property that holds Dato: its first and last day and its lock. False when
// none does.
struct TRegnskabsaar
{
    int Fra = 0;
    int Til = 0;
    bool Laast = false;
};
bool FindRegnskabsaar(sqlite3 *Db, int SystemNummer, int Dato, TRegnskabsaar &Aar);
// Whether a posting of the type PosteringsType on Dato lies in a reconciliation period in which its kind
// (cash, re-posting, correction or internal posting) is locked, or in a locked accounting year: Fejl
// is then the refusal.
const TFejl *LaastPeriode(sqlite3 *Db, int SystemNummer, int Dato, const QString &PosteringsType);

// The last day of the property's last reconciliation; 0 when it has none.
int SidsteAfstemning(sqlite3 *Db, int SystemNummer);

// The unit of save and delete (KasseregistreringGem.cpp).
void RegisterGem(TFacade &Facade);
// The texts of the save's refusals of codes the property does not have.
void SeedGemTekster(sqlite3 *Db);
// The cash book's save of one posting: the stored posting, or the posting as sent when Fejlliste holds
// errors or Meddelelser open questions about the period's states (nothing is stored then).
kasseregistrering::EksternposteringState GemPostering(sqlite3 *Db, const TCall &Call,
    const kasseregistrering::EksternposteringState &Sendt, bool KontoAendret, generel::InvalidStateStates &Fejlliste,
    generel::InvalidStateStates &Meddelelser);
// The cash book's deletion of one posting; its refusals and open questions go into Fejlliste.
void SletPostering(
    sqlite3 *Db, const kasseregistrering::TEksternposteringState &P, generel::InvalidStateStates &Fejlliste);
// Whether a save that stored a posting loses its answer (--drop-save-answers); counts one off.
bool TabGemSvar(TCall &Call);
// Stores P as a new posting of its key with the text given, and answers it as stored.
kasseregistrering::EksternposteringState IndsaetPostering(
    sqlite3 *Db, const kasseregistrering::TEksternposteringState &P, const QString &PosteringsTekst, const TCall &Call);
// Stores many new postings in the transaction under way, as IndsaetPostering does one by one but without
// reading them back: one prepared statement, and each key's running numbers read once and counted on.
class TPosteringsIndsaetter
{
public:
    TPosteringsIndsaetter(sqlite3 *Db, const TCall &Call);
    ~TPosteringsIndsaetter();
    TPosteringsIndsaetter(const TPosteringsIndsaetter &) = delete;
    TPosteringsIndsaetter &operator=(const TPosteringsIndsaetter &) = delete;

    void Indsaet(const kasseregistrering::TEksternposteringState &P);

private:
    struct TData;
    std::unique_ptr<TData> FData;
};
// The unit of split postings and their VAT (KasseregistreringOpsplit.cpp).
// The VAT share of an amount that includes VAT, in øre, at the rate of the VAT code on the date; none for
// code 0, none, the fixed-rate code 9 (whose amount is without VAT) or a code without a rate then.
qint64 MomsAndelOere(sqlite3 *Db, int KodeMoms, int Dato, qint64 BeloebOere);
void SeedOpsplitTekster(sqlite3 *Db);
void RegisterOpsplit(TFacade &Facade);
// The unit of sums and the filtered search (KasseregistreringSummer.cpp).
void RegisterSummer(TFacade &Facade);
// The unit of opening balances, balances per payment type and periods (KasseregistreringSaldi.cpp).
void CreateSaldiSchema(sqlite3 *Db);
// Whether the property (of the chart and district) has the payment type: its own or its district's.
bool BetalingsartFindes(sqlite3 *Db, int KontoplanNr, int KredsNr, int SystemNummer, int Nummer);
void SeedSaldiDemo(sqlite3 *Db, int SystemNummer, int PrimoDato);
void RegisterSaldi(TFacade &Facade);
// One line per payment type of the property: its balance at the start of the day Fra and at the end of
// the day Til, each the opening balance plus the postings from the opening date on.
kasseregistrering::AfstemningsLinieStateArray AfstemningsLinier(sqlite3 *Db, int SystemNummer, int Fra, int Til);
// The unit of the reconciliation (KasseregistreringAfstem.cpp).
void SeedAfstemTekster(sqlite3 *Db);
void RegisterAfstem(TFacade &Facade);
// The unit of check and lock of reconciliation periods (KasseregistreringTjek.cpp).
void CreateTjekSchema(sqlite3 *Db);
void SeedTjekTekster(sqlite3 *Db);
void RegisterTjek(TFacade &Facade);
// The unit of the I/S settlement (KasseregistreringIS.cpp).
void CreateISSchema(sqlite3 *Db);
void SeedISDemo(sqlite3 *Db, int SystemNummer);
void RegisterIS(TFacade &Facade);
// The unit of the searches for flagged postings (KasseregistreringFind.cpp); the demo marks go on the
// property's postings of January of the year Aar.
void CreateFindSchema(sqlite3 *Db);
void SeedFindDemo(sqlite3 *Db, int SystemNummer, int Aar);
void RegisterFind(TFacade &Facade);
// The unit of the outside source's invoice vouchers (KasseregistreringBilag.cpp). EksterntBilag is the
// voucher page of the invoice Faktura of the property when Signatur is that of an address the unit
// handed out; nothing otherwise.
void RegisterBilag(TFacade &Facade);
// The unit of the Control review's checks (KasseregistreringControl.cpp).
void RegisterControl(TFacade &Facade);
// The unit of the Control review's received invoices and their lines (KasseregistreringControlFaktura.cpp).
// An e-invoice is the "DA" postings of one invoice (idfelt2); it is new to the review when one of its
// lines changed after the e-invoice date.
void RegisterControlFaktura(TFacade &Facade);
bool HarEFakturaerEfter(sqlite3 *Db, int SystemNummer, int Dato);
// Whether the period holds lines from outside without a document link while the archive holds documents
// of a number that are not linked.
bool HarLinierUdenLink(sqlite3 *Db, int SystemNummer, int Fra, int Til);
// The posting of the row as a line of a received invoice; null when the property has none of that row.
kasseregistrering::ControlFakturaDetailState ControlLinie(sqlite3 *Db, int SystemNummer, qint64 Row);
// Østergård's invoice of May that the transfer posted, with May's states, an invoice of June to link, and
// the e-invoice date.
void SeedControlDemo(sqlite3 *Db);
// The --control-invoices option: Antal e-invoices of five lines each for Østergård (10001), changed
// yesterday.
void GenererControlFakturaer(sqlite3 *Db, int Antal);
std::optional<QString> EksterntBilag(TStandinDatabase &Db, int SystemNummer, int Faktura, const QString &Signatur);

// The demo data's current year (Hovedmodul::DemoAar); their years are counted back from it.
int AktueltAar();

// Adds Antal generated postings to the property SystemNummer, spread over the days from Fra to Til:
// farm postings on a few accounts of the property's chart with texts, vouchers, VAT and payment types.
// The same arguments give the same postings. One prepared statement inside the caller's transaction.
void GenererPosteringer(sqlite3 *Db, int SystemNummer, qint64 Antal, int Fra, int Til);

} // namespace Kasseregistrering

// The --generate-postings option: Antal generated postings for the property with the property number
// EjendomsNummer, over the previous and the current calendar year. Raises Exception with a text for
// the user when the property is unknown or its chart of accounts has none of the accounts the generator
// posts on.
void GenererPosteringerForEjendom(sqlite3 *Db, int EjendomsNummer, qint64 Antal);
