// The invoicing facade objects against the stand-in, as the screens will use them, DEMO on Østergård: a form
// to Søndergård with three lines saved, posted through the handshake and numbered; its postings sum to 0 and
// to its total on the customer's account; it heads the invoice list, raises the customer's follow-up balance
// and prints with the same totals. A farmer's save on the property he only reads is refused, nothing stored.

#include <cmath>
#include <memory>
#include <string>

#include "interfaces/udskrifter/co/UdskFakturaStateCO.h"
#include "interfaces/udskrifter/co/UdskKundeStateCO.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/fakturering/businessclasses/BlanketLinieStateCO.h"
#include "modules/fakturering/businessclasses/BlanketStateCO.h"
#include "modules/fakturering/businessclasses/BogfoerControlParamStateCO.h"
#include "modules/fakturering/businessclasses/FakturaListeSoegeParamStateCO.h"
#include "modules/fakturering/businessclasses/FakturaListeStateCO.h"
#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"
#include "modules/fakturering/businessclasses/FaktureringRegistration.h"
#include "modules/fakturering/businessclasses/IndbetalMaadeStateCO.h"
#include "modules/fakturering/businessclasses/KundeOpfoelgningSoegeParamStateCO.h"
#include "modules/fakturering/businessclasses/KundeOpfoelgningStateCO.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/MultiError.h"
#include "modules/main/SystemKlasse.h"
#include "modules/udskrifter/businessclasses/UdskrifterFacadeCO.h"
#include "modules/udskrifter/businessclasses/UdskrifterRegistration.h"
#include "platform/Kalender.h"
#include "server/StandinPaaloggetFixture.h"

namespace StandinTest {
namespace FaktureringFacadeStandinTest {

// The SQL strings below write 5001 and 621002 out as text, so a change to these constants has to
// be made there as well.
constexpr int kOestergaard = 5001;
constexpr qint64 kSoendergaard = 2;
constexpr int kSoendergaardKonto = 621002;

// Objects made through Ny belong to the fixture and live until TearDown, while the lists the
// facade returns are released by whoever asked for them. The helpers cover the steps that the
// tests repeat: a dated value, a saved line, the posting and a customer's balance.
class FaktureringFacadeStandinTest : public StandinPaaloggetTest
{
protected:
    // The classes are registered before the base set-up runs, and so before a test body creates
    // its first object through CreateNew.
    void SetUp() override
    {
        RegisterFaktureringClasses();
        RegisterUdskrifterClasses();
        StandinPaaloggetTest::SetUp();
    }

    void TearDown() override
    {
        // The objects are released while the base fixture is still up, and the vector is emptied
        // so that it keeps no pointers to them.
        for (TKOVForretningsKlasse *obj : FHeld)
            obj->Free();
        FHeld.clear();
        StandinPaaloggetTest::TearDown();
    }

    // The object is held by the fixture, so a test that leaves early through an ASSERT still has
    // it released. A caller must not free it as well.
    template<class T>
    T *Ny()
    {
        T *obj = CreateNew<T>();
        FHeld.push_back(obj);
        return obj;
    }

    // A date for a setter, which copies it.
    static TKOVDate *Dato(int Yyyymmdd)
    {
        // One object serves all calls, and each call overwrites the date of the one before. Pass
        // the pointer straight to a setter; two results kept side by side would both show the
        // later date.
        static TKOVDate dato;
        dato.SetAsInteger(Yyyymmdd);
        return &dato;
    }

    TFaktureringFacadeCO &Facade() { return *FSystem->faktureringFacade(); }

    // The form must have been saved first, since the line is tied to it by its stored id. Pris is
    // without VAT: 12.5 at 1100 gives 13750, and the 25 per cent comes on top in the totals.
    TBlanketLinieStateCO *Linie(TBlanketStateCO *Blanket, const char *VareNr, double Antal, double Pris, int Dag)
    {
        auto *linie = Ny<TBlanketLinieStateCO>();
        linie->SetblanketId(Blanket->ObjectID());
        linie->SetvareNr(QString::fromLatin1(VareNr));
        linie->SetvareBetegnelse(QStringLiteral("Vare %1").arg(QString::fromLatin1(VareNr)));
        linie->Setantal(Antal);
        linie->SetsalgsPris(Pris);
        linie->SetmomsKode(2);
        linie->SetmomsSats(25);
        linie->SetkodeAflusning(QLatin1Char(' '));
        linie->SetleveringsDato(Dato(Dag));
        Facade().saveBlanketLinie(kOestergaard, linie);
        return linie;
    }

    // The handshake as a screen drives it, each question accepted; the number of rounds.
    int Bogfoer(const QString &BlanketId)
    {
        auto *kontrol = Ny<TBogfoerControlParamStateCO>();
        // The same kontrol object goes into every round, as it carries the answer back. The limit
        // of ten keeps a question that is repeated forever from hanging the test; 0 is then
        // returned, a number no finished handshake gives.
        for (int runde = 1; runde <= 10; ++runde) {
            // The pointers start as null in each round because the objects behind them are deleted
            // at its end. A call that reports nothing may leave them null, which the check and the
            // deletes both allow.
            TMultiError *afvist = nullptr;
            TMultiError *spoergsmaal = nullptr;
            TMultiError *oevrige = nullptr;
            Facade().bogfoer(kOestergaard, BlanketId, kontrol, afvist, spoergsmaal, oevrige);
            // Read before the delete below, since the answer depends on the object.
            const bool ingenAfvisning = !afvist || afvist->Count() == 0;
            delete afvist;
            delete spoergsmaal;
            delete oevrige;
            EXPECT_TRUE(ingenAfvisning) << "round " << runde;
            // Only the value 1000 leads to another round, answered with 100. If the first call
            // leaves 1000 and the second does not, the result is 2. A refusal is recorded as a
            // failure but does not itself end the loop.
            if (kontrol->AccStartBogfoer() != 1000)
                return runde;
            kontrol->SetAccStartBogfoer(100);
        }
        ADD_FAILURE() << "the handshake did not end";
        return 0;
    }

    // Searches the first 85 follow-up rows for the customer. If he is not among them the result is
    // 0 with a failure recorded, so a real balance of 0 can be told from a missing row.
    double Saldo(qint64 KundeNr)
    {
        auto *soeg = Ny<TKundeOpfoelgningSoegeParamStateCO>();
        soeg->SetsysNr(kOestergaard);
        soeg->SetperiodeTil(Dato(99991231));
        soeg->Setantal(85);
        TKOVObjectList *liste = Facade().listKundeOpfoelgning(soeg);
        double saldo = 0;
        bool fundet = false;
        for (int i = 0; liste && i < liste->Count(); ++i) {
            const auto *raekke = static_cast<TKundeOpfoelgningStateCO *>(liste->Objects(i));
            if (raekke->kundeNr() == KundeNr) {
                saldo = raekke->saldo();
                fundet = true;
            }
        }
        // Released only after the loop, because raekke points into the list; the balance has been
        // copied out by then.
        FreeAndNilObjectList(liste);
        EXPECT_TRUE(fundet) << "no follow-up row of customer " << KundeNr;
        return saldo;
    }

    std::vector<TKOVForretningsKlasse *> FHeld;
};

TEST_F(FaktureringFacadeStandinTest, AFormToSoendergaardIsPostedNumberedListedFollowedUpAndPrinted)
{
    const int idag = Kalender::IDag().toString(QStringLiteral("yyyyMMdd")).toInt();
    // The balance and the highest invoice number are read before anything is posted, so the checks
    // below compare against the demo data as it stands and not against fixed figures.
    const double saldoFoer = Saldo(kSoendergaard);
    const qint64 sidsteNr = Count("SELECT max(faktura_nr) FROM faktura_blanket WHERE system_nummer = 5001");

    auto *blanket = Ny<TBlanketStateCO>();
    blanket->SetblanketType(0);
    blanket->SetfakturaDato(Dato(idag));
    blanket->SetkundeNr(kSoendergaard);
    // The account is stored in two parts: 621002 gives 6210 here and 2 in the next call.
    blanket->SetkontoGrund(kSoendergaardKonto / 100);
    blanket->SetkontoSpec(kSoendergaardKonto % 100);
    blanket->Setnavn(QStringLiteral("Søndergård"));
    blanket->SetbetbetingType(1);
    blanket->SetbetbetingDage(21);
    Facade().saveBlanket(kOestergaard, blanket);
    // Stops the test if the save left a temporary id, since the lines and the posting below all
    // refer to the form by it.
    ASSERT_FALSE(blanket->ObjectID().startsWith(QLatin1String("[NEW]")));
    Linie(blanket, "50", 12.5, 1100, idag);
    Linie(blanket, "51", 3, 650, idag);
    Linie(blanket, "30", 4, 350, idag);
    // 12.5 x 1100, 3 x 650 and 4 x 350 make 17100, and with 25 per cent VAT 21375. The amount is
    // exact in a double, so the cast to øre further down cuts nothing off.
    const double ialt = (13750 + 1950 + 1400) * 1.25;

    EXPECT_EQ(Bogfoer(blanket->ObjectID()), 2) << "one question, then posted";
    const int fakturaNr
        = int(Count("SELECT faktura_nr FROM faktura_blanket WHERE id = '" + blanket->ObjectID().toStdString() + "'"));
    EXPECT_EQ(fakturaNr, sidsteNr + 1);
    const std::string posteringer = " FROM eksternpostering WHERE system_nummer = 5001 AND idfelt1 = 'FA' AND "
                                    "idfelt2 = "
        + std::to_string(fakturaNr);
    EXPECT_EQ(Count("SELECT count(*)" + posteringer), 4);
    EXPECT_EQ(Count("SELECT sum(belob_oere)" + posteringer), 0);
    // The customer's account carries the total with the opposite sign, -2137500 øre, while the
    // follow-up balance below rises by 21375.
    EXPECT_EQ(Count("SELECT sum(belob_oere)" + posteringer + " AND konto = 621002"), -qint64(ialt * 100));

    auto *soeg = Ny<TFakturaListeSoegeParamStateCO>();
    soeg->SetsysNr(kOestergaard);
    // The search starts ahead of the first row and goes forward, and the form just posted is
    // expected at the top of the page.
    soeg->Setoffset(-1);
    soeg->Setfremad(true);
    soeg->Setantal(85);
    TKOVObjectList *side = Facade().listFakturaListe(kOestergaard, soeg);
    ASSERT_NE(side, nullptr);
    ASSERT_GT(side->Count(), 0);
    const auto *foerste = static_cast<TFakturaListeStateCO *>(side->Objects(0));
    EXPECT_EQ(foerste->ObjectID(), blanket->ObjectID());
    EXPECT_EQ(foerste->fakturaNr(), fakturaNr);
    EXPECT_DOUBLE_EQ(foerste->prisIaltIncloms(), ialt);
    // foerste points into this list, so it must not be used after this.
    FreeAndNilObjectList(side);

    EXPECT_DOUBLE_EQ(Saldo(kSoendergaard), saldoFoer + ialt);

    const TUdskFakturaData udskrift = UdskrifterFacade()->hentUdskFaktura(kOestergaard, blanket->ObjectID());
    ASSERT_NE(udskrift.Faktura, nullptr);
    EXPECT_DOUBLE_EQ(udskrift.Faktura->iAlt(), ialt);
    // 21375 / 1.25 gives back the 17100 of the three lines.
    EXPECT_DOUBLE_EQ(udskrift.Faktura->iAltUdenMoms(), ialt / 1.25);
    EXPECT_EQ(udskrift.Faktura->fakturanr(), QString::number(fakturaNr));
    ASSERT_NE(udskrift.Linier, nullptr);
    EXPECT_EQ(udskrift.Linier->Count(), 3);
    ASSERT_NE(udskrift.Kunde, nullptr);
    EXPECT_EQ(udskrift.Kunde->navn(), QStringLiteral("Søndergård"));
}

// Every demo customer's "Saldo" in the follow-up is the "Restsaldo" of its invoices and credit notes in the invoice
// list, a payment that no form asked for aside, and what its own postings say (SQL): an open credit note leaves what
// is owed to the customer, and customers that share an account each have their own forms' balance.
TEST_F(FaktureringFacadeStandinTest, EachCustomersBalanceIsTheRestOfItsForms)
{
    // The demo's cash sale posted: the cash customer's account is shared with the default and miscellaneous ones.
    const qint64 kontantsalg = Count("SELECT id FROM faktura_blanket WHERE system_nummer = 5001 AND kunde_nr = "
                                     "999999999900 AND bogfoert = 0");
    ASSERT_GT(kontantsalg, 0);
    // Dated today, so that the posting asks nothing of the date.
    Execute("UPDATE faktura_blanket SET faktura_dato = " + Kalender::IDag().toString("yyyyMMdd").toStdString()
        + " WHERE id = " + std::to_string(kontantsalg));
    // The number of rounds is not checked here; the next line confirms that the form ended up
    // posted.
    Bogfoer(QString::number(kontantsalg));
    ASSERT_EQ(Count("SELECT bogfoert FROM faktura_blanket WHERE id = " + std::to_string(kontantsalg)), 1);
    auto *soeg = Ny<TKundeOpfoelgningSoegeParamStateCO>();
    soeg->SetsysNr(kOestergaard);
    soeg->SetperiodeTil(Dato(99991231));
    // The largest int as page size, so that no customer is cut off and the loop compares them all.
    soeg->Setantal(2147483647);
    TKOVObjectList *kunder = Facade().listKundeOpfoelgning(soeg);
    ASSERT_NE(kunder, nullptr);
    // Without enough rows the loop would pass having checked little or nothing.
    ASSERT_GT(kunder->Count(), 5);
    for (int i = 0; i < kunder->Count(); ++i) {
        const auto *kunde = static_cast<TKundeOpfoelgningStateCO *>(kunder->Objects(i));
        SCOPED_TRACE(kunde->navn().toStdString());
        auto *liste = Ny<TFakturaListeSoegeParamStateCO>();
        liste->SetsysNr(kOestergaard);
        liste->SetkundeNr(kunde->kundeNr());
        liste->Setoffset(-1);
        liste->Setfremad(true);
        liste->Setantal(2147483647);
        TKOVObjectList *former = Facade().listFakturaListe(kOestergaard, liste);
        ASSERT_NE(former, nullptr);
        // Summed in whole øre, each form rounded on its own, so that the inexactness of doubles
        // does not build up over many forms.
        qint64 rest = 0;
        for (int f = 0; f < former->Count(); ++f)
            rest += std::llround(static_cast<TFakturaListeStateCO *>(former->Objects(f))->restSaldo() * 100);
        FreeAndNilObjectList(former);
        const std::string konto = std::to_string(qint64(kunde->kontoGrund()) * 100 + kunde->kontoSpec());
        const std::string egen = " FROM faktura_kunde WHERE system_nummer = 5001 AND konto = " + konto;
        // Postings other than 'FA' carry no customer here, only an account. They are counted when
        // a single customer has the account; on a shared account they cannot be assigned to one of
        // them, and 0 is used.
        const std::string uden = Count("SELECT count(*)" + egen) == 1
            ? std::to_string(Count("SELECT coalesce(sum(belob_oere), 0) FROM eksternpostering WHERE system_nummer = "
                                   "5001 AND idfelt1 <> 'FA' AND konto = "
                + konto))
            : std::string("0");
        const qint64 saldo = std::llround(kunde->saldo() * 100);
        // A payment is positive on the account and lowers the balance: forms with 100000 øre left
        // and 30000 paid outside them give 70000.
        EXPECT_EQ(saldo, rest - std::stoll(uden)) << "the forms leave " << rest;
        // The same balance reached from the postings alone: the customer's own posted forms are
        // picked by number, their sum is negated, and the other postings are subtracted as above.
        EXPECT_EQ(saldo,
            -Count("SELECT coalesce(sum(belob_oere), 0) FROM eksternpostering WHERE system_nummer = 5001 AND konto = "
                + konto
                + " AND idfelt1 = 'FA' AND idfelt2 IN (SELECT faktura_nr FROM faktura_blanket WHERE "
                  "system_nummer = 5001 AND bogfoert = 1 AND kunde_nr = "
                + std::to_string(kunde->kundeNr()) + ")")
                - std::stoll(uden));
    }
    FreeAndNilObjectList(kunder);
}

TEST_F(FaktureringFacadeStandinTest, AFarmersSaveOnThePropertyHeOnlyReadsIsRefusedAndNothingIsStored)
{
    LogInd(TPaalogning{QStringLiteral("BONDE"), QStringLiteral("bonde"), std::nullopt, 0});
    // A fatal failure inside LogInd leaves only that function, so it has to be asked for here to
    // stop the test.
    ASSERT_FALSE(HasFatalFailure());
    // Counted across all properties, so a form stored under another one would show too.
    const qint64 foer = Count("SELECT count(*) FROM faktura_blanket");
    auto *blanket = Ny<TBlanketStateCO>();
    blanket->SetblanketType(0);
    blanket->SetkundeNr(1);
    // Stays 0 if the save does not throw and becomes -1 if it throws without leaving an error on
    // the object, so neither can pass for the expected code.
    int kode = 0;
    try {
        Facade().saveBlanket(5002, blanket);
    } catch (const EKOVSaveException &) {
        // The reason is read from the object that was saved, not from the exception. Where it is a
        // collection, the first error in it counts.
        const TKOVError *fejl = blanket->Error();
        if (const auto *flere = dynamic_cast<const TMultiError *>(fejl); flere && flere->Count() > 0)
            fejl = flere->GetError(0);
        kode = fejl ? fejl->Code() : -1;
    }
    EXPECT_EQ(kode, 1005001);
    EXPECT_EQ(Count("SELECT count(*) FROM faktura_blanket"), foer);
}

// A payment method without one of the four types is refused with 1637108, new or stored, and nothing changes.
TEST_F(FaktureringFacadeStandinTest, AMethodWithoutATypeIsRefusedAndNothingIsStored)
{
    const std::string raekker = "SELECT count(*) FROM faktura_indbetalmaade WHERE system_nummer = 5001";
    // Matches the stored method only while it still has type 1, so a count of 1 shows that the
    // refused save left it alone.
    const std::string uaendret = raekker + " AND nr = 1 AND indbetal_maade_type = 1";
    const qint64 foer = Count(raekker);
    TKOVObjectList *gemte = Facade().listIndbetalMaade(kOestergaard);
    // Owned by gemte and not by the fixture, so that list must live until the cases are done.
    auto *gemt = static_cast<TIndbetalMaadeStateCO *>(gemte->Objects(0));
    ASSERT_EQ(gemt->nr(), 1);
    const struct
    {
        bool Ny;
        int Type;
    } tilfaelde[] = {{true, 0}, {true, 5}, {false, 0}, {false, -1}};
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(std::to_string(t.Type) + (t.Ny ? " new" : " stored"));
        // Both stored cases use the same object, which still holds the refused type 0 when -1 is
        // set. The checks therefore look at the database and not at the object.
        auto *maade = t.Ny ? Ny<TIndbetalMaadeStateCO>() : gemt;
        maade->SetindbetalMaadeType(t.Type);
        maade->SetkontoNr(QStringLiteral("12345678"));
        // Reset for each case, so that a code from the case before cannot satisfy the check.
        int kode = 0;
        try {
            Facade().saveIndbetalMaade(kOestergaard, maade);
        } catch (const EKOVSaveException &) {
            const TKOVError *fejl = maade->Error();
            if (const auto *flere = dynamic_cast<const TMultiError *>(fejl); flere && flere->Count() > 0)
                fejl = flere->GetError(0);
            kode = fejl ? fejl->Code() : -1;
        }
        EXPECT_EQ(kode, TIndbetalMaadeStateCO::FejlUdenType);
        EXPECT_EQ(Count(raekker), foer);
        EXPECT_EQ(Count(uaendret), 1);
    }
    FreeAndNilObjectList(gemte);
}

} // namespace FaktureringFacadeStandinTest
} // namespace StandinTest
