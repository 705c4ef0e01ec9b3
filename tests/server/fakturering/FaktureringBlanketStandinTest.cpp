// The invoicing forms against the stand-in: a form to Søndergård with three lines saved, posted through
// the handshake and numbered, its postings summing to 0 and to its total on the customer's account, at
// the head of the invoice list, in the customer's follow-up balance and in its print data; the
// handshake's questions in their order and its refusals, which post nothing; a farmer's save on the
// property he only reads refused with nothing stored; the invoice list page by page; the follow-up
// balances as the postings on the customers' accounts have them; the sums as the server's answer.

#include <functional>

#include <QDate>

#include "interfaces/fakturering/dk_kov_q27_fakturering_c.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_c.h"
#include "interfaces/udskrifter/dk_kov_q27_udskrifter_c.h"
#include "modules/main/ServerExceptions.h"
#include "platform/Kalender.h"
#include "server/StandinFixture.h"

namespace StandinTest {
namespace FaktureringBlanketStandinTest {

using namespace fakturering;

constexpr int kOestergaard = 5001;
constexpr int kVestergaard = 5002;
constexpr qint64 kSoendergaard = 2; // the customer's number at Østergård
// The account as the database column konto holds it, in one number. The form and posting states
// take it in two parts: 621002 / 100 gives kontoGrund 6210 and 621002 % 100 gives kontoSpec 2.
constexpr int kSoendergaardKonto = 621002;

// Reduces a refusal list to its codes, in the server's order, so that a test can compare the whole
// list and thereby also catch an extra refusal. Callers that print Koder(...).value(0) get 0 for
// an empty list, since QList::value falls back to a default value.
QList<int> Koder(const generel::InvalidStateStates &Liste)
{
    QList<int> koder;
    for (const generel::InvalidStateState &s : Liste)
        koder.append(s->errorCode());
    return koder;
}

// Builds an unsaved line with VAT code 2 at 25 % and a delivery date as yyyymmdd. It belongs to no
// form yet: GemLinie, or the test itself, must set the form's id before it is saved.
BlanketLinieState Linie(const char *VareNr, double Antal, double Pris, int Dato)
{
    auto l = std::make_shared<TBlanketLinieState>();
    l->setId(QStringLiteral("[NEW]1"));
    l->setVareNr(QString::fromUtf8(VareNr));
    l->setVareBetegnelse(QStringLiteral("Vare %1").arg(QString::fromUtf8(VareNr)));
    l->setAntal(Antal);
    l->setSalgsPris(Pris);
    l->setMomsKode(2);
    l->setMomsSats(25);
    l->setKodeAflusning(u' ');
    l->setLeveringsDato(Dato);
    return l;
}

// Fixture for the form tests. Tests build a form with NyBlanket, hang lines on it with GemLinie,
// post it with one of the two Bogfoer overloads and read it back with LaesBlanket, because the
// states they hold are not refreshed by the posting. Side and Opfoelgning read the two lists that
// a posting must show up in.
class FaktureringBlanketStandinTest : public StandinDemoTest
{
protected:
    // Today, or Dage before it, as yyyymmdd.
    static int Idag(int Dage = 0)
    {
        // Dage counts backwards, so Idag(1) is yesterday. The day is moved on the QDate before it
        // becomes a number; subtracting days from the yyyymmdd number itself would go wrong across
        // a month's end.
        return Kalender::IDag().addDays(-Dage).toString(QStringLiteral("yyyyMMdd")).toInt();
    }

    // A form of type Type to Søndergård dated Dato, saved; empty Kunde: without a customer.
    BlanketState NyBlanket(int Type, int Dato, bool MedKunde = true)
    {
        // The id beginning with [NEW] marks a form the server has yet to number, and the saved
        // form comes back under a real id, so callers must go on with the returned state. The
        // check is EXPECT and not ASSERT because gtest's ASSERT macros return without a value and
        // so do not compile in a function that returns one.
        auto b = std::make_shared<TBlanketState>();
        b->setId(QStringLiteral("[NEW]7"));
        b->setBlanketType(Type);
        b->setFakturaDato(Dato);
        b->setKodeSted(-1);
        if (MedKunde) {
            b->setKundeNr(kSoendergaard);
            b->setKontoGrund(kSoendergaardKonto / 100);
            b->setKontoSpec(kSoendergaardKonto % 100);
            b->setNavn(QStringLiteral("Søndergård"));
        }
        b->setBetbetingType(1);
        b->setBetbetingDage(21);
        generel::InvalidStateStates fejl;
        BlanketState gemt = FFacade.saveBlanket(kOestergaard, b, fejl);
        EXPECT_TRUE(fejl.isEmpty()) << Koder(fejl).value(0);
        return gemt;
    }

    BlanketLinieState GemLinie(const BlanketState &Blanket, BlanketLinieState Linie)
    {
        // The id is set on the caller's own object, since the state is a shared pointer. Within
        // this body the parameter Linie hides the function of the same name.
        Linie->setBlanketId(Blanket->id());
        generel::InvalidStateStates fejl;
        BlanketLinieState gemt = FFacade.saveBlanketLinie(kOestergaard, Linie, fejl);
        EXPECT_TRUE(fejl.isEmpty()) << Koder(fejl).value(0);
        return gemt;
    }

    // The outcome of one round of the handshake: the control state to go on with, the refusals,
    // and the questions that come with a text.
    struct TSvar
    {
        BogfoerControlParamState Kontrol;
        generel::InvalidStateStates Afvist;
        generel::InvalidStateStates Spoergsmaal;
    };

    // One call to the server, with no answering of questions. Callers must read the server's
    // questions from the returned Kontrol and send that same state back in the next round. The
    // fourth list the call fills, oevrige, is dropped and no test looks at it.
    TSvar Bogfoer(const QString &Id, BogfoerControlParamState Kontrol)
    {
        TSvar svar{Kontrol, {}, {}};
        generel::InvalidStateStates oevrige;
        FFacade.bogfoer(kOestergaard, Id, svar.Kontrol, svar.Afvist, svar.Spoergsmaal, oevrige);
        return svar;
    }

    // A control state with all six answers at -1, not yet asked. The server sets an answer to 1000
    // when it asks that question; the client then sends 100 to accept it, or 200 to accept a VAT
    // notice and not be asked it again.
    static BogfoerControlParamState NyKontrol()
    {
        auto k = std::make_shared<TBogfoerControlParamState>();
        k->setId(QStringLiteral("[NEW]3"));
        // The loop runs over pointers to the setters, which works as long as they share one
        // signature. An answer added to the handshake has to be added here to start at -1.
        for (auto set : {&TBogfoerControlParamState::setAccStartBogfoer, &TBogfoerControlParamState::setAccFakturaDato,
                 &TBogfoerControlParamState::setAccSamleFaktura,
                 &TBogfoerControlParamState::setAccAflusKodeKundePostering,
                 &TBogfoerControlParamState::setAccOphaevTjek, &TBogfoerControlParamState::setAccOphaevTjekOpgave})
            (k.get()->*set)(-1);
        return k;
    }

    // The handshake as the client drives it, every question accepted; the codes the server asked, in order.
    QStringList Bogfoer(const QString &Id)
    {
        QStringList spurgt;
        BogfoerControlParamState kontrol = NyKontrol();
        // Questions are looked for in this order and one is answered per round, so if both VAT
        // notices stand at 1000 after a round, AccSamleFaktura is recorded before AccFakturaDato.
        // The other two answers of the control state are not watched: a 1000 in one of them ends
        // the loop like a round without questions.
        const std::pair<const char *, int (TBogfoerControlParamState::*)() const> koder[]
            = {{"AccStartBogfoer", &TBogfoerControlParamState::AccStartBogfoer},
                {"AccSamleFaktura", &TBogfoerControlParamState::AccSamleFaktura},
                {"AccFakturaDato", &TBogfoerControlParamState::AccFakturaDato},
                {"AccOphaevTjek", &TBogfoerControlParamState::AccOphaevTjek}};
        // Four questions asked once each take five calls, the last of which posts. The bound of
        // ten leaves room for that and turns a question that keeps coming back into a test failure
        // instead of an endless loop.
        for (int runde = 0; runde < 10; ++runde) {
            TSvar svar = Bogfoer(Id, kontrol);
            EXPECT_TRUE(svar.Afvist.isEmpty()) << Koder(svar.Afvist).value(0);
            // The server's state replaces the local one, so that answers given in earlier rounds
            // are carried along to the next call.
            kontrol = svar.Kontrol;
            bool spurgte = false;
            for (const auto &[navn, kode] : koder) {
                if ((kontrol.get()->*kode)() != 1000)
                    continue;
                spurgt.append(QString::fromLatin1(navn));
                // Two of the questions bring a text in Spoergsmaal. The two VAT notices,
                // AccSamleFaktura and AccFakturaDato, show only as 1000 in the control state, so
                // the list must then be empty.
                const bool medTekst = QLatin1String(navn) == QLatin1String("AccStartBogfoer")
                    || QLatin1String(navn) == QLatin1String("AccOphaevTjek");
                EXPECT_EQ(svar.Spoergsmaal.size(), medTekst ? 1 : 0) << navn;
                if (QLatin1String(navn) == QLatin1String("AccStartBogfoer"))
                    kontrol->setAccStartBogfoer(100);
                else if (QLatin1String(navn) == QLatin1String("AccSamleFaktura"))
                    kontrol->setAccSamleFaktura(100);
                else if (QLatin1String(navn) == QLatin1String("AccFakturaDato"))
                    kontrol->setAccFakturaDato(100);
                else
                    kontrol->setAccOphaevTjek(100);
                spurgte = true;
                // Leaving after the first open question means the next one found is asked again by
                // a fresh call, which is what makes the recorded order meaningful.
                break;
            }
            // No open question means the handshake is over, whether the form was posted or
            // refused. A refusal has been reported by the check on Afvist above; that the form is
            // posted is for the caller to check with LaesBlanket.
            if (!spurgte)
                return spurgt;
        }
        ADD_FAILURE() << "the handshake did not end";
        return spurgt;
    }

    // The form with Id, or with an empty Id the one most recently posted (SidstBogfoerte) or updated.
    BlanketState LaesBlanket(const QString &Id, bool SidstBogfoerte = false)
    {
        // With an id, both "most recent" switches stay at -1 and the id alone selects. With an
        // empty id exactly one of them is 1: LaesBlanket(QString(), true) sets SidstBogfoerte to 1
        // and SidstOpdaterede to -1. When nothing is found the result is a null pointer, as
        // value(0) of an empty list is one.
        auto soeg = std::make_shared<TBlanketSoegeParamState>();
        soeg->setSysNr(kOestergaard);
        soeg->setBlanketId(Id);
        soeg->setSidstBogfoerte(Id.isEmpty() && SidstBogfoerte ? 1 : -1);
        soeg->setSidstOpdaterede(Id.isEmpty() && !SidstBogfoerte ? 1 : -1);
        soeg->setMedtagBlanketLinier(true);
        BlanketStateArray blanketter;
        BlanketLinieStateArray linier;
        FFacade.listBlanketter(soeg, blanketter, linier);
        return blanketter.value(0);
    }

    // One page of the invoice list, newest first. Offset -1 starts at the top; otherwise it is the
    // timestamp_Key of a row already read, and the page holds the rows after it, or before it when
    // Fremad is false. The row with that key is not repeated.
    FakturaListeStateArray Side(qint64 Offset, bool Fremad, int Antal)
    {
        auto soeg = std::make_shared<TFakturaListeSoegeParamState>();
        soeg->setSysNr(kOestergaard);
        soeg->setOffset(Offset);
        soeg->setFremad(Fremad);
        soeg->setAntal(Antal);
        return FFacade.listFakturaListe(kOestergaard, soeg);
    }

    // The follow-up list from the top with room for 85 rows. With these search values it has to
    // hold each customer of the property, which one test checks against faktura_kunde; a narrower
    // value here would make Saldo miss customers.
    KundeOpfoelgningStateArray Opfoelgning()
    {
        auto soeg = std::make_shared<TKundeOpfoelgningSoegeParamState>();
        soeg->setSysNr(kOestergaard);
        soeg->setPeriodeTil(99991231);
        soeg->setKundeNr(-2147483647);
        soeg->setSaldoFra(-1e125);
        soeg->setSaldoTil(-1e125);
        soeg->setKontoSpecFra(-1);
        soeg->setKontoSpecTil(-1);
        soeg->setOffset(-1);
        soeg->setFremad(true);
        soeg->setAntal(85);
        return FFacade.listKundeOpfoelgning(soeg);
    }

    // Reads the list anew at each call, so a test can take the balance before and after a posting
    // and compare the difference. A positive balance is money the customer owes. A customer not
    // found fails the test but still yields 0, so the test runs on.
    double Saldo(qint64 KundeNr)
    {
        for (const KundeOpfoelgningState &r : Opfoelgning()) {
            if (r->kundeNr() == KundeNr)
                return r->saldo();
        }
        ADD_FAILURE() << "no follow-up of customer " << KundeNr;
        return 0;
    }

    // The helpers and the tests share this facade. After a LogOn in the middle of a test, calls
    // through it count as the new user's, which is what the tests with BONDE rely on.
    TFaktureringFacadeStub FFacade;
    udskrifter::TUdskrifterFacadeStub FUdskrifter;
};

// Follows one invoice from draft to print data and checks that each place shows the same total.
// Later steps need the earlier ones: the number and the voucher exist only after the posting, and
// the SQL below is built from them.
TEST_F(FaktureringBlanketStandinTest, AFormToSoendergaardIsPostedNumberedListedFollowedUpAndPrinted)
{
    // The demo data may already have postings on this account, so the balance is compared with its
    // value before the test and not with a fixed amount.
    const double saldoFoer = Saldo(kSoendergaard);
    const int idag = Idag();
    const qint64 sidsteNr = Count("SELECT max(faktura_nr) FROM faktura_blanket WHERE system_nummer = 5001");

    BlanketState blanket = NyBlanket(0, idag);
    ASSERT_FALSE(blanket->id().startsWith(QLatin1String("[NEW]")));
    // A draft has no invoice number; it is given when the form is posted.
    EXPECT_EQ(blanket->fakturaNr(), 0);
    const BlanketLinieState mejetaerskning = GemLinie(blanket, Linie("50", 12.5, 1100, idag));
    GemLinie(blanket, Linie("51", 3, 650, idag));
    BlanketLinieState halm = Linie("30", 4, 350, idag);
    halm->setRabatPct(10);
    halm = GemLinie(blanket, halm);
    // 13,750.00 + 1,950.00 + 1,400.00 less 10 %, and 25 % VAT.
    EXPECT_DOUBLE_EQ(mejetaerskning->bPrisIaltInclMoms(), 17187.5);
    EXPECT_DOUBLE_EQ(halm->bRabatIalt(), 140);
    EXPECT_DOUBLE_EQ(halm->bPrisIaltExclMoms(), 1260);
    EXPECT_GT(halm->loebeNr(), mejetaerskning->loebeNr());
    // 12.5 x 1,100 = 13,750, 3 x 650 = 1,950 and 4 x 350 = 1,400 less 140 make 16,960, and with 25
    // % VAT 21,200. These two values are what the postings, the list, the balance and the print
    // data are held against.
    const double exclMoms = 16960;
    const double ialt = exclMoms * 1.25;

    // The form is dated today and its lines lie in one month, so neither VAT notice applies and
    // the general question is the only one.
    EXPECT_EQ(Bogfoer(blanket->id()), QStringList{QStringLiteral("AccStartBogfoer")});
    blanket = LaesBlanket(blanket->id());
    ASSERT_NE(blanket, nullptr);
    EXPECT_TRUE(blanket->bogfoert());
    // The posting itself changes the type: a draft of type 0 with a positive total becomes type 2,
    // which the list shows as Faktura.
    EXPECT_EQ(blanket->blanketType(), 2);
    EXPECT_EQ(blanket->fakturaNr(), sidsteNr + 1);
    EXPECT_GT(blanket->bilagsNr(), 0);
    ASSERT_NE(LaesBlanket(QString(), true), nullptr);
    EXPECT_EQ(LaesBlanket(QString(), true)->id(), blanket->id());

    const std::string nr = std::to_string(blanket->fakturaNr());
    // The tail shared by the counts below. A posting belongs to the invoice when idfelt1 is 'FA',
    // idfelt2 is the invoice number and bilag is the invoice's voucher.
    const std::string postinger = " FROM eksternpostering WHERE system_nummer = 5001 AND idfelt1 = 'FA' AND idfelt2 = "
        + nr + " AND bilag = " + std::to_string(blanket->bilagsNr());
    EXPECT_EQ(Count("SELECT count(*)" + postinger), 4) << "a posting per line and one on the customer's account";
    EXPECT_EQ(Count("SELECT sum(belob_oere)" + postinger), 0);
    // Amounts are in øre, and a claim on the customer is negative in the postings while the
    // balance shows it as positive: 21,200 kroner is -2,120,000 here.
    EXPECT_EQ(Count("SELECT sum(belob_oere)" + postinger + " AND konto = 621002"), -qint64(ialt * 100));
    // Items 50 and 51 are both posted to account 142000, VAT included: 15,700 kroner x 125 is
    // 1,962,500 øre. The straw's 157,500 øre goes to another account, and together they offset the
    // 2,120,000 on the customer's.
    EXPECT_EQ(Count("SELECT sum(belob_oere)" + postinger + " AND konto = 142000"), (13750 + 1950) * 125);

    const FakturaListeStateArray side = Side(-1, true, 85);
    ASSERT_FALSE(side.isEmpty());
    EXPECT_EQ(side.first()->id(), blanket->id());
    EXPECT_EQ(side.first()->fakturaNr(), blanket->fakturaNr());
    EXPECT_DOUBLE_EQ(side.first()->prisIaltIncloms(), ialt);
    // Nothing has been paid, so the rest is the whole total.
    EXPECT_DOUBLE_EQ(side.first()->restSaldo(), ialt);
    EXPECT_TRUE(side.first()->bogfoert());
    EXPECT_EQ(side.first()->blanketType(), QStringLiteral("Faktura"));

    EXPECT_DOUBLE_EQ(Saldo(kSoendergaard), saldoFoer + ialt);

    udskrifter::UdskEjendomState ejendom;
    udskrifter::UdskKundeState kunde;
    udskrifter::UdskLeveringsoplysningerState levering;
    udskrifter::UdskFakturaState faktura;
    udskrifter::UdskFakturalinieStateArray linier;
    udskrifter::UdskIndbetalingsmaadeState maade;
    udskrifter::UdskBetalingsbetingelserState beting;
    FUdskrifter.hentUdskFaktura(kOestergaard, blanket->id(), ejendom, kunde, levering, faktura, linier, maade, beting);
    ASSERT_NE(faktura, nullptr);
    EXPECT_DOUBLE_EQ(faktura->iAlt(), ialt);
    // 25 % of 16,960 is 4,240. The discount is checked both ways below: 140 without VAT and 175
    // with it.
    EXPECT_DOUBLE_EQ(faktura->moms(), exclMoms * 0.25);
    EXPECT_DOUBLE_EQ(faktura->iAltUdenMoms(), exclMoms);
    EXPECT_DOUBLE_EQ(faktura->rabatIAltUdenMoms(), 140);
    EXPECT_DOUBLE_EQ(faktura->rabatIAltMedMoms(), 175);
    EXPECT_EQ(faktura->fakturanr(), QString::fromStdString(nr));
    ASSERT_EQ(linier.size(), 3);
    // The printed line amounts are without VAT and after discount, so they add up to 16,960 and
    // not to the total the customer pays.
    double linieSum = 0;
    QStringList ider;
    for (const udskrifter::UdskFakturalinieState &l : linier) {
        linieSum += l->beloeb();
        ider.append(l->id());
    }
    EXPECT_DOUBLE_EQ(linieSum, exclMoms);
    // removeDuplicates returns how many entries it removed, so 0 means that the three ids differ.
    EXPECT_EQ(ider.removeDuplicates(), 0) << "each line its own id";
    EXPECT_EQ(kunde->navn(), QStringLiteral("Søndergård"));
    EXPECT_EQ(ejendom->navn(), QStringLiteral("Jens*Hansen")) << "the owner's name as stored";

    // Posted, the form is no longer saved whole, and a second posting is refused.
    generel::InvalidStateStates fejl;
    FFacade.saveBlanket(kOestergaard, blanket, fejl);
    EXPECT_EQ(Koder(fejl), QList<int>{1630702});
    // Accepting questions is not needed to get this answer: a posted form is refused while all
    // answers are still at -1. The count after it shows that the refused posting added nothing to
    // the four.
    EXPECT_EQ(Koder(Bogfoer(blanket->id(), NyKontrol()).Afvist), QList<int>{1630702});
    EXPECT_EQ(Count("SELECT count(*)" + postinger), 4);
}

// The questions come one at a time in the client's order, each until it is accepted; a period that was
// checked is checked no longer once the user accepted undoing it.
TEST_F(FaktureringBlanketStandinTest, TheHandshakeAsksItsQuestionsInOrder)
{
    const int idag = Idag();
    // 15 December of last year as yyyymmdd: run in 2025 this is 2024 x 10000 + 1215 = 20241215.
    const int sidsteDecember = (Kalender::IDag().year() - 1) * 10000 + 1215;
    struct TCase
    {
        const char *Name;
        int Dato;
        std::vector<int> LinieDatoer;
        QStringList Spurgt;
    };
    // Each row varies one thing. A form date other than today brings AccFakturaDato. Lines in two
    // months bring AccSamleFaktura; 40 days back is enough for that on any day, since no month is
    // longer than 31 days. A date in the checked December brings AccOphaevTjek on top of the date
    // notice.
    const TCase cases[] = {
        {"today, one month", idag, {idag, idag}, {QStringLiteral("AccStartBogfoer")}},
        {"another day", Idag(1), {Idag(1)}, {QStringLiteral("AccStartBogfoer"), QStringLiteral("AccFakturaDato")}},
        {"lines of two months", idag, {idag, Idag(40)},
            {QStringLiteral("AccStartBogfoer"), QStringLiteral("AccSamleFaktura")}},
        {"a checked December", sidsteDecember, {sidsteDecember},
            {QStringLiteral("AccStartBogfoer"), QStringLiteral("AccFakturaDato"), QStringLiteral("AccOphaevTjek")}},
    };
    for (const TCase &c : cases) {
        const BlanketState b = NyBlanket(2, c.Dato);
        for (const int dato : c.LinieDatoer)
            GemLinie(b, Linie("10", 100, 1.65, dato));
        EXPECT_EQ(Bogfoer(b->id()), c.Spurgt) << c.Name;
        // The list of questions alone would look the same had the last round not posted, so the
        // form is read back as well.
        EXPECT_TRUE(LaesBlanket(b->id())->bogfoert()) << c.Name;
    }
    // The period is found by its first day: 20241215 / 100 * 100 + 1 is 20241201. Posting into it
    // must leave no row in the states T, B or O, while the row in state A below has to remain.
    EXPECT_EQ(Count("SELECT count(*) FROM kasse_periodetilstand WHERE system_nummer = 5001 AND fra_dato = "
                  + std::to_string(sidsteDecember / 100 * 100 + 1) + " AND tilstand IN ('T', 'B', 'O')"),
        0);
    EXPECT_EQ(Count("SELECT count(*) FROM kasse_periodetilstand WHERE system_nummer = 5001 AND fra_dato = "
                  + std::to_string(sidsteDecember / 100 * 100 + 1) + " AND tilstand = 'A'"),
        1)
        << "the reconciliation stays";
}

// Both VAT notices come in one answer when both apply; one answered 200 is the user's "not again", so his
// next posting is not asked it, while the other notice still is.
TEST_F(FaktureringBlanketStandinTest, BothVatNoticesComeTogetherAndOneTickedAwayIsNotAskedAgain)
{
    const BlanketState foerste = NyBlanket(2, Idag(1));
    GemLinie(foerste, Linie("10", 100, 1.65, Idag(1)));
    GemLinie(foerste, Linie("10", 100, 1.65, Idag(40)));
    BogfoerControlParamState kontrol = NyKontrol();
    // The general question is accepted beforehand, so the first call already gets as far as the
    // VAT notices.
    kontrol->setAccStartBogfoer(100);
    TSvar svar = Bogfoer(foerste->id(), kontrol);
    EXPECT_EQ(svar.Kontrol->AccSamleFaktura(), 1000);
    EXPECT_EQ(svar.Kontrol->AccFakturaDato(), 1000);
    // Open notices hold the posting back: nothing is posted until both have an answer.
    EXPECT_FALSE(LaesBlanket(foerste->id())->bogfoert());
    svar.Kontrol->setAccSamleFaktura(100);
    // Both values let this posting through, but 200 also stores that this user is not to be asked
    // about the invoice date again; the 100 above stores nothing of the kind.
    svar.Kontrol->setAccFakturaDato(200);
    svar = Bogfoer(foerste->id(), svar.Kontrol);
    EXPECT_TRUE(LaesBlanket(foerste->id())->bogfoert());
    EXPECT_EQ(Count("SELECT count(*) FROM faktura_momsvejledning_fravalgt WHERE bruger = 'DEMO' AND vejledning = "
                    "'FAKTURADATO'"),
        1);

    // Again another day and two months, 43 days apart. The loop starts from a fresh control state,
    // so the date notice can only be missing because of the stored row and not because an old
    // answer came along.
    const BlanketState naeste = NyBlanket(2, Idag(2));
    GemLinie(naeste, Linie("10", 100, 1.65, Idag(2)));
    GemLinie(naeste, Linie("10", 100, 1.65, Idag(45)));
    EXPECT_EQ(
        Bogfoer(naeste->id()), (QStringList{QStringLiteral("AccStartBogfoer"), QStringLiteral("AccSamleFaktura")}));
    EXPECT_TRUE(LaesBlanket(naeste->id())->bogfoert());
}

// The paid mark and the cash book's posting of a payment go only to forms and postings of a property the
// user may work on; a payment that names a posted invoice and no voucher goes on the invoice's voucher.
TEST_F(FaktureringBlanketStandinTest, APaymentOfAnInvoiceTakesItsVoucherAndOnlyTheUsersPropertyIsChanged)
{
    // 2 x 350 with 25 % VAT is 875, the amount of the payment further down, so the balance must
    // end where it starts.
    const double saldoFoer = Saldo(kSoendergaard);
    BlanketState faktura = NyBlanket(0, Idag());
    GemLinie(faktura, Linie("30", 2, 350, Idag()));
    Bogfoer(faktura->id());
    faktura = LaesBlanket(faktura->id());
    ASSERT_TRUE(faktura->bogfoert());

    auto betaling = std::make_shared<kasseregistrering::TEksternposteringState>();
    betaling->setId(QStringLiteral("[NEW]9"));
    betaling->setSystemNummer(kOestergaard);
    betaling->setPosteringsDato(Idag());
    betaling->setPosteringsType(u'E');
    betaling->setIndberetterKode(u' ');
    betaling->setKontoGrundkonto(kSoendergaardKonto / 100);
    betaling->setKontoSpecifikation(kSoendergaardKonto % 100);
    // Neither the voucher here nor the invoice number in idfelt2 is given at first. The text does
    // contain the invoice number, and the first save is still refused with 1610004, so it is
    // idfelt2 and not the text that leads to the invoice.
    betaling->setBilagPostering(-2147483647);
    betaling->setTekstPostering(QStringLiteral("Betalt FA %1 Kunde 2").arg(faktura->fakturaNr()));
    betaling->setBelob(875);
    betaling->setKodeBetalingsart(1);
    betaling->setIdfelt1(QStringLiteral("FA"));
    betaling->setIdfelt2(-2147483647);
    kasseregistrering::TKasseregistreringFacadeStub kasse;
    generel::InvalidStateStates fejl, meddelelser, yderligere;
    kasse.savePostering(betaling, 4, 1, false, fejl, meddelelser, yderligere);
    EXPECT_EQ(Koder(fejl), QList<int>{1610004}) << "without an invoice number the voucher is missing";

    betaling->setIdfelt2(faktura->fakturaNr());
    // Emptied so that the check after the second save cannot be met or broken by the refusal from
    // the first.
    fejl.clear();
    kasse.savePostering(betaling, 4, 1, false, fejl, meddelelser, yderligere);
    EXPECT_TRUE(fejl.isEmpty()) << Koder(fejl).value(0);
    // The invoice's own postings carry the same idfelt1 and idfelt2, so kode_betalingsart = 1 is
    // what picks out the payment.
    EXPECT_EQ(Count("SELECT bilag FROM eksternpostering WHERE system_nummer = 5001 AND kode_betalingsart = 1 AND "
                    "idfelt1 = 'FA' AND idfelt2 = "
                  + std::to_string(faktura->fakturaNr())),
        faktura->bilagsNr());
    // The payment, positive as the cash book takes money in, leaves nothing to pay.
    EXPECT_DOUBLE_EQ(Saldo(kSoendergaard), saldoFoer);
    for (const FakturaListeState &r : Side(-1, true, 85)) {
        if (r->id() == faktura->id()) {
            EXPECT_DOUBLE_EQ(r->restSaldo(), 0);
        }
    }

    // A posted, unpaid invoice from the demo data is moved to property 5003, which BONDE may not
    // work on. It serves as the stranger's form whose paid mark must not change.
    const QString fremmed = QString::number(
        Count("SELECT min(id) FROM faktura_blanket WHERE system_nummer = 5001 AND bogfoert = 1 AND betalt = 0"));
    Execute("UPDATE faktura_blanket SET system_nummer = 5003 WHERE id = ?1", fremmed);
    LogOn(QStringLiteral("BONDE"), QStringLiteral("bonde"));
    EXPECT_EQ(RefusalCode([&] { FFacade.setbetalt(fremmed, true); }), 1005001);
    EXPECT_EQ(Count("SELECT betalt FROM faktura_blanket WHERE id = ?1", fremmed), 0);
    // RefusalCode gives the code of the refusal, or 0 when the call went through. The same user
    // may mark the invoice on his own property.
    EXPECT_EQ(RefusalCode([&] { FFacade.setbetalt(faktura->id(), true); }), 0);
    EXPECT_EQ(Count("SELECT betalt FROM faktura_blanket WHERE id = ?1", faktura->id()), 1);
    // The cash book checks the property named in the posting itself, so moving the posting to 5003
    // is enough to have it refused.
    betaling->setSystemNummer(5003);
    EXPECT_EQ(RefusalCode([&] { kasse.savePostering(betaling, 4, 1, false, fejl, meddelelser, yderligere); }), 1005001);
}

// The number set for the next invoice is taken from its day on, and once; else the last + 1.
TEST_F(FaktureringBlanketStandinTest, TheNextNumberSetIsTakenFromItsDayOnAndOnce)
{
    // Posts a small form dated today and returns the number it got. Each call uses up a number, so
    // the order of the calls below is part of the test.
    const auto post = [this] {
        const BlanketState b = NyBlanket(2, Idag());
        GemLinie(b, Linie("10", 100, 1.65, Idag()));
        Bogfoer(b->id());
        return LaesBlanket(b->id())->fakturaNr();
    };
    // Sets the next invoice number to 5000 together with the day it applies from, given as ?1.
    // INSERT OR REPLACE lets the test run it twice, the second time only to change the day.
    const std::string saet = "INSERT OR REPLACE INTO ejendom_tal_konfiguration (system_nummer, noegle, vaerdi) VALUES "
                             "(5001, 'FAKTURA_NYT_NUMMER', 5000), (5001, 'FAKTURA_NYT_NUMMER_DATO', ?1)";
    const int sidste = int(Count("SELECT max(faktura_nr) FROM faktura_blanket WHERE system_nummer = 5001"));
    Execute(saet, QString::number(Kalender::IDag().addDays(1).toString(QStringLiteral("yyyyMMdd")).toInt()));
    EXPECT_EQ(post(), sidste + 1) << "not before its day";
    Execute(saet, QString::number(Idag()));
    // The set number is used once, after which the last number plus one applies again: 5000, then
    // 5001. The 5001 expected here is an invoice number, not the property. Both settings must be
    // gone from the table afterwards.
    EXPECT_EQ(post(), 5000);
    EXPECT_EQ(post(), 5001);
    EXPECT_EQ(Count("SELECT count(*) FROM ejendom_tal_konfiguration WHERE noegle LIKE 'FAKTURA_NYT_NUMMER%'"), 0);
}

// Each form here fails for one reason and must bring exactly that one code. The postings are
// counted across all properties before and after, so that a stray posting anywhere would show.
TEST_F(FaktureringBlanketStandinTest, AFormThatCannotBePostedIsRefusedAndNothingIsPosted)
{
    const int idag = Idag();
    // 15 June two years back, in a year locked for posting: run in 2025 it is 20230615.
    const int laastAar = (Kalender::IDag().year() - 2) * 10000 + 615;
    const qint64 postinger = Count("SELECT count(*) FROM eksternpostering");
    struct TCase
    {
        const char *Name;
        int Type;
        int Dato;
        bool MedKunde;
        const char *VareNr; // null: no line
        int Kode;
    };
    const TCase cases[] = {
        {"no lines", 2, idag, true, nullptr, 1630704},
        {"no customer", 2, idag, false, "10", 1630705},
        {"a locked year", 2, laastAar, true, "10", 1630707},
        {"a quote", 1, idag, true, "10", 1630706},
        {"an unknown item", 2, idag, true, "777", 1630708},
        {"an item that is not invoiced", 2, idag, true, "99", 1630709},
    };
    for (const TCase &c : cases) {
        const BlanketState b = NyBlanket(c.Type, c.Dato, c.MedKunde);
        if (c.VareNr)
            GemLinie(b, Linie(c.VareNr, 1, 10, c.Dato));
        // The general question and the date notice are accepted beforehand, so that one round is
        // enough to bring the refusal. The form in the locked year would otherwise also have the
        // date notice to answer.
        BogfoerControlParamState kontrol = NyKontrol();
        kontrol->setAccStartBogfoer(100);
        kontrol->setAccFakturaDato(100);
        EXPECT_EQ(Koder(Bogfoer(b->id(), kontrol).Afvist), QList<int>{c.Kode}) << c.Name;
        EXPECT_FALSE(LaesBlanket(b->id())->bogfoert()) << c.Name;
    }
    EXPECT_EQ(Count("SELECT count(*) FROM eksternpostering"), postinger);
}

// BONDE only reads Vestergård: his save there is refused before anything is stored; on Østergård, which
// he works on, it is not.
TEST_F(FaktureringBlanketStandinTest, AFarmersSaveOnThePropertyHeOnlyReadsIsRefused)
{
    LogOn(QStringLiteral("BONDE"), QStringLiteral("bonde"));
    // Counted over all properties, so a form stored under the wrong one would be noticed too.
    const qint64 foer = Count("SELECT count(*) FROM faktura_blanket");
    auto b = std::make_shared<TBlanketState>();
    b->setId(QStringLiteral("[NEW]1"));
    b->setBlanketType(0);
    generel::InvalidStateStates fejl;
    EXPECT_EQ(RefusalCode([&] { FFacade.saveBlanket(kVestergaard, b, fejl); }), 1005001);
    EXPECT_EQ(Count("SELECT count(*) FROM faktura_blanket"), foer);
    // The same state can be sent again as new, since the refused save stored nothing. The one row
    // more at the end comes from this call.
    EXPECT_EQ(RefusalCode([&] { FFacade.saveBlanket(kOestergaard, b, fejl); }), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM faktura_blanket"), foer + 1);
}

// A deletion naming a form of a property the user may not work on deletes none of them; a posted form is
// never deleted.
TEST_F(FaktureringBlanketStandinTest, ADeletionWithAStrangersFormDeletesNothing)
{
    // The form has a line so that the end of the test can show that deleting a form takes its
    // lines along.
    const BlanketState egen = NyBlanket(0, Idag());
    GemLinie(egen, Linie("30", 2, 350, Idag()));
    const BlanketState fremmed = NyBlanket(0, Idag());
    // Created on Østergård by a user with access and then moved in the database, which gives a
    // draft that differs from the user's own only in its property.
    Execute("UPDATE faktura_blanket SET system_nummer = 5003 WHERE id = ?1", fremmed->id());
    const QString bogfoert
        = QString::number(Count("SELECT min(id) FROM faktura_blanket WHERE system_nummer = 5001 AND bogfoert = 1"));
    LogOn(QStringLiteral("BONDE"), QStringLiteral("bonde"));
    const std::string antal = "SELECT count(*) FROM faktura_blanket WHERE id IN (" + egen->id().toStdString() + ", "
        + fremmed->id().toStdString() + ", " + bogfoert.toStdString() + ")";
    // In both refused calls the user's own, deletable form stands first in the list. It must still
    // be there afterwards, so the whole list has to be checked before anything is deleted.
    EXPECT_EQ(RefusalCode([&] { FFacade.deleteBlanketter({egen->id(), fremmed->id()}); }), 1005001);
    EXPECT_EQ(RefusalCode([&] { FFacade.deleteBlanketter({egen->id(), bogfoert}); }), 1630702);
    EXPECT_EQ(Count(antal), 3);
    EXPECT_EQ(RefusalCode([&] { FFacade.deleteBlanketter({egen->id()}); }), 0);
    EXPECT_EQ(Count(antal), 2);
    EXPECT_EQ(Count("SELECT count(*) FROM faktura_linie WHERE blanket = ?1", egen->id()), 0);
}

// The locked order of the demo is offered to a form; added, its lines are the form's and the order counts
// as transferred; an order not locked yet is locked, and a form that is no order is not.
TEST_F(FaktureringBlanketStandinTest, OrdersAreLockedListedAndAddedToAForm)
{
    constexpr qint64 kHansens = 1;
    // The last argument decides whether orders already transferred to a form are included. That is
    // why this call comes back empty after the transfer below, while the same call with true still
    // finds the order.
    const OrdreStateArray udestaaende = FFacade.listOrdrer(kOestergaard, kHansens, false);
    ASSERT_EQ(udestaaende.size(), 1);
    EXPECT_TRUE(udestaaende.first()->ordreLaast());
    EXPECT_GT(udestaaende.first()->prisIaltIncloms(), 0);

    BlanketState faktura = NyBlanket(2, Idag());
    // NyBlanket saves the form for Søndergård; the customer is changed on the state alone, and
    // that state is what the server gets together with the orders.
    faktura->setKundeNr(kHansens);
    generel::InvalidStateStates fejl;
    BlanketLinieStateArray linier;
    faktura = FFacade.tilfojOrdrerTilBlanket(kOestergaard, faktura, udestaaende, linier, fejl);
    EXPECT_TRUE(fejl.isEmpty());
    ASSERT_EQ(linier.size(), 1);
    EXPECT_EQ(linier.first()->blanketId(), faktura->id());
    EXPECT_DOUBLE_EQ(linier.first()->antal(), 15000);
    EXPECT_TRUE(FFacade.listOrdrer(kOestergaard, kHansens, false).isEmpty());
    ASSERT_EQ(FFacade.listOrdrer(kOestergaard, kHansens, true).size(), 1);
    EXPECT_TRUE(FFacade.listOrdrer(kOestergaard, kHansens, true).first()->overfoertTilFaktura());

    const OrdreStateArray aabne = FFacade.listOrdrer(kOestergaard, kSoendergaard, false);
    ASSERT_EQ(aabne.size(), 1);
    EXPECT_FALSE(aabne.first()->ordreLaast());
    FFacade.laasOrdre(kOestergaard, aabne.first()->id(), true, fejl);
    EXPECT_TRUE(fejl.isEmpty());
    EXPECT_TRUE(FFacade.listOrdrer(kOestergaard, kSoendergaard, false).first()->ordreLaast());
    // The invoice form from above is no order, so locking it is refused with 1630711.
    FFacade.laasOrdre(kOestergaard, faktura->id(), true, fejl);
    EXPECT_EQ(Koder(fejl), QList<int>{1630711});
}

// The country's terms are switched off for the property only and never deleted; the property's own are
// deleted. Master data a user saved stay when they are set up again.
TEST_F(FaktureringBlanketStandinTest, TermsAndMasterDataKeepTheirLevels)
{
    // The list holds the terms of both levels together, so the test picks out number 91 as the
    // country's and the one at EJENDOMS_NIVEAU as the property's own.
    const BetalBetingStateArray betingelser = FFacade.listBetalBeting(kOestergaard);
    BetalBetingState land;
    BetalBetingState egen;
    for (const BetalBetingState &b : betingelser) {
        if (b->nr() == 91)
            land = b;
        if (b->niveau() == BetalBetingNiveauer::EJENDOMS_NIVEAU)
            egen = b;
    }
    ASSERT_NE(land, nullptr);
    ASSERT_NE(egen, nullptr);
    EXPECT_EQ(land->navn(), QStringLiteral("Netto 8 dage"));
    EXPECT_EQ(egen->navn(), QStringLiteral("Netto 21 dage"));
    // Saving a country term under a property records that this property does not use it. The
    // term's own row keeps aktiv = 1, while the property's list shows it as inactive.
    land->setAktiv(false);
    FFacade.saveBetalBeting(kOestergaard, land);
    EXPECT_EQ(Count("SELECT aktiv FROM faktura_betalbeting WHERE nr = 91"), 1) << "the country's stays active";
    for (const BetalBetingState &b : FFacade.listBetalBeting(kOestergaard)) {
        if (b->nr() == 91) {
            EXPECT_FALSE(b->aktiv());
        }
    }
    EXPECT_EQ(RefusalCode([&] { FFacade.deleteBetalBeting(land); }), 1637102);
    EXPECT_EQ(RefusalCode([&] { FFacade.deleteBetalBeting(egen); }), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM faktura_betalbeting WHERE system_nummer = 0"), 4);
    // With the property's own term deleted no row is left for 5001, so the switched-off country
    // term is not kept as a copy in this table.
    EXPECT_EQ(Count("SELECT count(*) FROM faktura_betalbeting WHERE system_nummer = 5001"), 0);

    StamdataFaktureringState stamdata = FFacade.hentStamdataFakturering(kOestergaard);
    ASSERT_NE(stamdata, nullptr);
    // An id shows that master data are stored. Property 5003 is checked in the same way further
    // down, after its defaults are set up.
    EXPECT_FALSE(stamdata->id().isEmpty());
    EXPECT_EQ(stamdata->webAdresse(), QStringLiteral("www.oestergaard.dk"));
    stamdata->setWebAdresse(QStringLiteral("www.oestergaard-gods.dk"));
    FFacade.saveStamdataFakturering(kOestergaard, stamdata);
    // Setting up the defaults must not overwrite data that exist: the address saved just before
    // has to survive this call.
    FFacade.setDefaultStamdataFakturering(kOestergaard);
    EXPECT_EQ(FFacade.hentStamdataFakturering(kOestergaard)->webAdresse(), QStringLiteral("www.oestergaard-gods.dk"));
    // Søndergård's master data let it invoice from now on: it gets the default invoicing data.
    Execute("UPDATE ejendom_stamdata SET adgang_fakturering = 1 WHERE system_nummer = 5003");
    FFacade.setDefaultStamdataFakturering(5003);
    EXPECT_FALSE(FFacade.hentStamdataFakturering(5003)->id().isEmpty());
    EXPECT_FALSE(FFacade.isPelvarSalgEnabled(kOestergaard));
    EXPECT_TRUE(FFacade.isPelvarSalgEnabled(kVestergaard));
}

// Each customer's balance is the sum of the postings on its account; the riding club's account holds a
// payment no invoice asked for, and Søndergård's combining is overdue by more than a month.
TEST_F(FaktureringBlanketStandinTest, TheFollowUpBalancesAreThePostingsOnTheCustomersAccounts)
{
    const KundeOpfoelgningStateArray raekker = Opfoelgning();
    ASSERT_EQ(raekker.size(), Count("SELECT count(*) FROM faktura_kunde WHERE system_nummer = 5001"));
    for (const KundeOpfoelgningState &r : raekker) {
        // Puts the two parts together again, the reverse of the split when a form is made: 6210 x
        // 100 + 2 = 621002.
        const std::string konto = std::to_string(r->kontoGrund() * 100 + r->kontoSpec());
        // The balance is a double in kroner and the postings are whole øre, so it is rounded to
        // øre before the comparison. The sum is negated because a claim is negative in the
        // postings, and an account without postings counts as 0.
        EXPECT_EQ(qint64(std::llround(r->saldo() * 100)),
            Count("SELECT -coalesce(sum(belob_oere), 0) FROM eksternpostering WHERE system_nummer = 5001 AND konto = "
                + konto))
            << r->navn().toStdString();
        // Customer 5 is the riding club. Its unasked payment gives code 1628005 and an amount of
        // -500; all other customers must come without a code.
        EXPECT_EQ(r->fejlKode(), r->kundeNr() == 5 ? 1628005 : 0) << r->navn().toStdString();
        if (r->kundeNr() == 5) {
            EXPECT_DOUBLE_EQ(r->fejlKonteringBelob(), -500);
        }
        if (r->kundeNr() == kSoendergaard) {
            EXPECT_GT(r->saldoOverEnMd(), 0);
        }
    }
}

// The server returns these sums by way of an exception carrying the figures as additional texts. A
// call that returns normally has therefore brought no sum and counts as a failure.
TEST_F(FaktureringBlanketStandinTest, TheSumsOfTheListsComeAsTheServersAnswer)
{
    auto soeg = std::make_shared<TFakturaListeSoegeParamState>();
    soeg->setSysNr(kOestergaard);
    soeg->setOffset(-1);
    soeg->setFremad(true);
    soeg->setAntal(2147483647);
    soeg->setBlanketType(2);
    try {
        FFacade.beregnSumFakturaListe(kOestergaard, soeg);
        ADD_FAILURE() << "no sum";
    } catch (const EInvalidStateException &e) {
        EXPECT_EQ(e.errorCode(), 1637040);
        ASSERT_EQ(e.additionalText().size(), 3);
        // The first text is the number of invoices matching the search, here those of type 2. It
        // has to be plain digits, since toLongLong gives 0 for text it cannot read as a number.
        EXPECT_EQ(e.additionalText().at(0).toLongLong(),
            Count("SELECT count(*) FROM faktura_blanket WHERE system_nummer = 5001 AND blanket_type = 2"));
    }
    auto opf = std::make_shared<TKundeOpfoelgningSoegeParamState>();
    opf->setSysNr(kOestergaard);
    opf->setKundeNr(-2147483647);
    opf->setSaldoFra(-1e125);
    opf->setSaldoTil(-1e125);
    // Here only the code is checked. RefusalCode catches the exception that carries the answer, so
    // 1628009 means that the sum arrived and not that the call was refused.
    EXPECT_EQ(RefusalCode([&] { FFacade.beregnSumKundeOpfListe(opf); }), 1628009);
}

// With 200 more invoices: the first window of 85 rows, then 40 from the last row's key, then 40 back from
// the first row of that page; no row twice, none left out.
// A new item takes its account's VAT preset unless it brings a VAT code of its own.
TEST_F(FaktureringBlanketStandinTest, ANewItemTakesItsAccountsVatPreset)
{
    // Account 142000 presets VAT code 2 at 25 %, account 799966 presets none. Item 903 is on
    // 142000 but sends code 3, which must stay, with the rate 0 belonging to it. The rate is not
    // sent in any of the cases, so it has to come from the server.
    const struct
    {
        const char *VareNr;
        int Konto;
        int SendtKode;
        int Kode;
        double Sats;
    } tilfaelde[] = {{"901", 142000, 0, 2, 25}, {"902", 799966, 0, 0, 0}, {"903", 142000, 3, 3, 0}};
    for (const auto &t : tilfaelde) {
        auto v = std::make_shared<TVareState>();
        v->setId(QStringLiteral("[NEW]4"));
        v->setVareNr(QString::fromLatin1(t.VareNr));
        v->setNavn(QStringLiteral("Ny vare"));
        v->setKontoGrund(t.Konto / 100);
        v->setKontoSpec(t.Konto % 100);
        v->setMomsKode(t.SendtKode);
        v->setSalgsPris(100);
        generel::InvalidStateStates fejl, meddelelser;
        const VareState gemt = FFacade.saveVare(kOestergaard, v, fejl, meddelelser);
        ASSERT_TRUE(fejl.isEmpty()) << t.VareNr << ": " << Koder(fejl).value(0);
        EXPECT_EQ(gemt->momsKode(), t.Kode) << t.VareNr;
        EXPECT_DOUBLE_EQ(gemt->momsSats(), t.Sats) << t.VareNr;
    }
}

// A new customer takes the number after the highest ordinary one, below the cash customer's and the last.
TEST_F(FaktureringBlanketStandinTest, ANewCustomerTakesTheNextOrdinaryNumber)
{
    // Customer numbers from 999999999900 up are kept apart from the ordinary ones. At least one
    // must exist, or the test would pass even if the server simply took the highest number plus
    // one.
    ASSERT_GT(Count("SELECT count(*) FROM faktura_kunde WHERE system_nummer = 5001 AND kunde_nr >= 999999999900"), 0);
    const qint64 hoejeste
        = Count("SELECT max(kunde_nr) FROM faktura_kunde WHERE system_nummer = 5001 AND kunde_nr < 999999999900");
    auto k = std::make_shared<TKundeState>();
    k->setId(QStringLiteral("[NEW]5"));
    k->setNavn(QStringLiteral("Ny kunde"));
    k->setKontoGrund(6210);
    k->setKontoSpec(99);
    generel::InvalidStateStates fejl;
    const KundeState gemt = FFacade.saveKunde(kOestergaard, k, fejl);
    ASSERT_TRUE(fejl.isEmpty()) << Koder(fejl).value(0);
    EXPECT_EQ(gemt->kundeNr(), hoejeste + 1);
}

// An invoice's voucher is one no other posting of the property has, in whatever year.
TEST_F(FaktureringBlanketStandinTest, AnInvoicesVoucherIsOneNoOtherPostingHas)
{
    // The highest voucher between 1 January and 31 December of this year: for a date in 2025 the
    // bounds are 20250101 and 20251231.
    const qint64 iAar = Count("SELECT coalesce(max(bilag), 0) FROM eksternpostering WHERE system_nummer = 5001 AND "
                              "posterings_dato BETWEEN "
        + std::to_string(Idag() / 10000 * 10000 + 101) + " AND " + std::to_string(Idag() / 10000 * 10000 + 1231));
    // Last year's postings went further.
    Execute("INSERT INTO eksternpostering (system_nummer, posterings_dato, posterings_type, indberetter_kode, "
            "posteringsundertype, loebenummer, bilag, konto, tekst, belob_oere, belob_moms_oere, kode_moms, "
            "kode_betalingsart, idfelt1, idfelt2, ajour_dato, ajour_ini) VALUES (5001, "
        + std::to_string(Idag() - 10000) + ", 'E', ' ', '', 9999, " + std::to_string(iAar + 1)
        + ", 101000, 'Sidste år', 100, 0, 0, 1, '', 0, 20240101, 'DEMO')");
    // The posting inserted for last year holds voucher iAar + 1, precisely the number that a
    // search through this year's postings alone would give the invoice.
    BlanketState faktura = NyBlanket(0, Idag());
    GemLinie(faktura, Linie("30", 2, 350, Idag()));
    Bogfoer(faktura->id());
    faktura = LaesBlanket(faktura->id());
    ASSERT_TRUE(faktura->bogfoert());
    // Counts postings that have the invoice's voucher but are not the invoice's own. One hit would
    // mean that two transactions share a voucher.
    EXPECT_EQ(Count("SELECT count(*) FROM eksternpostering WHERE system_nummer = 5001 AND bilag = "
                  + std::to_string(faktura->bilagsNr())
                  + " AND NOT (idfelt1 = 'FA' AND idfelt2 = " + std::to_string(faktura->fakturaNr()) + ")"),
        0);
}

// A line whose amounts a posting cannot hold is refused and nothing is stored.
TEST_F(FaktureringBlanketStandinTest, ALineBeyondAPostingsAmountIsRefused)
{
    const BlanketState blanket = NyBlanket(0, Idag());
    // The first two rows exceed the limit by quantity alone and by price alone. The last two lie
    // on either side of it: with 25 % VAT, 1,000 x 999,999 is 1,249,998,750 and refused, while
    // 1,000 x 799,999 is 999,998,750 and stored.
    const struct
    {
        double Antal;
        double Pris;
        bool Gemmes;
    } tilfaelde[] = {{1e20, 1, false}, {1, 1e18, false}, {1000, 999999, false}, {1000, 799999, true}};
    for (const auto &t : tilfaelde) {
        BlanketLinieState l = Linie("30", t.Antal, t.Pris, Idag());
        // Saved directly and not through GemLinie, which would count the expected refusals as
        // failures.
        l->setBlanketId(blanket->id());
        generel::InvalidStateStates fejl;
        FFacade.saveBlanketLinie(kOestergaard, l, fejl);
        EXPECT_EQ(Koder(fejl), t.Gemmes ? QList<int>{} : QList<int>{1630715}) << t.Antal << " x " << t.Pris;
    }
    EXPECT_EQ(Count("SELECT count(*) FROM faktura_linie WHERE blanket = ?1", blanket->id()), 1);
}

// A line's prices in the form's currency follow the form's rate as it stands: in the line saved, the lines listed
// and the print data; without a rate they are 0.
TEST_F(FaktureringBlanketStandinTest, ALinesCurrencyPricesFollowTheFormsRate)
{
    BlanketState blanket = NyBlanket(0, Idag());
    // Saves the form with a new rate and takes over the returned state, so that the next change
    // starts from the form as last saved.
    const auto medKurs = [&](double Kurs) {
        blanket->setValutakursIndtast(Kurs);
        generel::InvalidStateStates fejl;
        blanket = FFacade.saveBlanket(kOestergaard, blanket, fejl);
        EXPECT_TRUE(fejl.isEmpty()) << Koder(fejl).value(0);
    };
    medKurs(745.5);
    BlanketLinieState l = Linie("51", 2, 745.5, Idag());
    l->setRabatPct(10);
    // The supplement must not enter the currency total: 1,341.90 / 745.50 x 100 is 180, whereas 5
    // % more would give 189.
    l->setTillaegPct(5);
    l = GemLinie(blanket, l);
    // 1,491.00 less 149.10: 1,341.90 kroner, 180 at 745.50 per 100.
    EXPECT_DOUBLE_EQ(l->omrSalgspris(), 100);
    EXPECT_DOUBLE_EQ(l->omrSalgsprisIalt(), 180);

    // The rate is the price in kroner of 100 units of the currency. At 100 the prices equal those
    // in kroner, at 50 they double (745.50 x 100 / 50 = 1,491), and at 0 they must be 0 instead of
    // a division by zero.
    const struct
    {
        double Kurs;
        double Pris;
        double Ialt;
    } kurser[] = {{100, 745.5, 1341.9}, {50, 1491, 2683.8}, {0, 0, 0}};
    for (const auto &k : kurser) {
        SCOPED_TRACE(k.Kurs);
        medKurs(k.Kurs);
        // The search is written out here because LaesBlanket drops the lines it reads. The line is
        // not saved again within the loop, so new prices can only come from the form's current
        // rate.
        auto soeg = std::make_shared<TBlanketSoegeParamState>();
        soeg->setSysNr(kOestergaard);
        soeg->setBlanketId(blanket->id());
        soeg->setSidstBogfoerte(-1);
        soeg->setSidstOpdaterede(-1);
        soeg->setMedtagBlanketLinier(true);
        BlanketStateArray blanketter;
        BlanketLinieStateArray linier;
        FFacade.listBlanketter(soeg, blanketter, linier);
        ASSERT_EQ(linier.size(), 1);
        EXPECT_DOUBLE_EQ(linier.first()->omrSalgspris(), k.Pris);
        EXPECT_DOUBLE_EQ(linier.first()->omrSalgsprisIalt(), k.Ialt);

        udskrifter::UdskEjendomState ejendom;
        udskrifter::UdskKundeState kunde;
        udskrifter::UdskLeveringsoplysningerState levering;
        udskrifter::UdskFakturaState faktura;
        udskrifter::UdskFakturalinieStateArray udsk;
        udskrifter::UdskIndbetalingsmaadeState maade;
        udskrifter::UdskBetalingsbetingelserState beting;
        FUdskrifter.hentUdskFaktura(
            kOestergaard, blanket->id(), ejendom, kunde, levering, faktura, udsk, maade, beting);
        ASSERT_EQ(udsk.size(), 1);
        EXPECT_DOUBLE_EQ(udsk.first()->omrSalgspris(), k.Pris);
        EXPECT_DOUBLE_EQ(udsk.first()->omrSalgsprisIalt(), k.Ialt);
    }
}

// A draft whose lines total less than nothing is posted as a credit note; one that equals an open invoice's rest
// cancels it, so that the list leaves nothing to pay of it, as the customer's balance has it.
TEST_F(FaktureringBlanketStandinTest, ANegatedCopyOfAnInvoiceIsPostedAsACreditNoteThatCancelsIt)
{
    // The invoice adds 875 + 1,100 = 1,975, with VAT 2,468.75, and the credit note takes the same
    // away, so the balance must end at this value.
    const double saldoFoer = Saldo(kSoendergaard);
    BlanketState faktura = NyBlanket(0, Idag());
    GemLinie(faktura, Linie("30", 2.5, 350, Idag()));
    GemLinie(faktura, Linie("50", 1, 1100, Idag()));
    Bogfoer(faktura->id());
    faktura = LaesBlanket(faktura->id());
    ASSERT_TRUE(faktura->bogfoert());

    BlanketLinieStateArray linier;
    generel::InvalidStateStates fejl;
    const BlanketState kopi = FFacade.kopiBlanket(kOestergaard, faktura, linier, fejl);
    ASSERT_TRUE(fejl.isEmpty()) << Koder(fejl).value(0);
    ASSERT_EQ(linier.size(), 2);
    for (const BlanketLinieState &l : linier) {
        // The copy arrives with the invoice's quantities. Negating them while keeping the prices
        // makes the total -2,468.75, and it is this negative total that turns the draft into a
        // credit note when it is posted.
        l->setAntal(-l->antal());
        GemLinie(kopi, l);
    }
    Bogfoer(kopi->id());
    const BlanketState kreditnota = LaesBlanket(kopi->id());
    ASSERT_TRUE(kreditnota->bogfoert());
    EXPECT_EQ(kreditnota->blanketType(), 3);
    // Two lines and the customer's account make three postings, all with a text beginning with
    // Kreditnota.
    EXPECT_EQ(Count("SELECT count(*) FROM eksternpostering WHERE system_nummer = 5001 AND idfelt1 = 'FA' AND idfelt2 = "
                  + std::to_string(kreditnota->fakturaNr()) + " AND tekst LIKE 'Kreditnota %'"),
        3);
    EXPECT_EQ(Count("SELECT sum(belob_oere) FROM eksternpostering WHERE system_nummer = 5001 AND idfelt1 = 'FA' AND "
                    "idfelt2 = "
                  + std::to_string(kreditnota->fakturaNr())),
        0);

    // Starts at a value other than the expected 0, so that the test fails if the invoice is not in
    // the list at all. The empty type works the same way for the credit note.
    double rest = -1;
    QString type;
    for (const FakturaListeState &r : Side(-1, true, 85)) {
        if (r->id() == faktura->id())
            rest = r->restSaldo();
        if (r->id() == kreditnota->id())
            type = r->blanketType();
    }
    EXPECT_EQ(type, QStringLiteral("Kreditnota"));
    EXPECT_DOUBLE_EQ(rest, 0);
    EXPECT_DOUBLE_EQ(Saldo(kSoendergaard), saldoFoer);
}

// A new term keeps the number typed; a number in use, no name or no type is refused and nothing is stored.
TEST_F(FaktureringBlanketStandinTest, ANewTermKeepsItsTypedNumberAndNeedsANameAndAType)
{
    // The order of the rows matters: 14 is free in the first and taken in the second. Number 91
    // belongs to a country term and counts as in use for the property too. The last two lack a
    // name and a type, each with its own code.
    const struct
    {
        int Nr;
        const char *Navn;
        int Type;
        int Kode; // 0: stored
    } tilfaelde[] = {{14, "Netto 14 dage", 1, 0}, {14, "Netto 14 igen", 1, 1637107}, {91, "Som landets", 1, 1637107},
        {15, "", 1, 1637103}, {16, "Uden type", 0, 1637106}};
    for (const auto &t : tilfaelde) {
        auto b = std::make_shared<TBetalBetingState>();
        b->setId(QStringLiteral("[NEW]2"));
        b->setNr(t.Nr);
        b->setNavn(QString::fromUtf8(t.Navn));
        b->setBetalingsType(t.Type);
        b->setBetalingsDage(14);
        b->setNiveau(BetalBetingNiveauer::EJENDOMS_NIVEAU);
        BetalBetingState gemt;
        EXPECT_EQ(RefusalCode([&] { gemt = FFacade.saveBetalBeting(kOestergaard, b); }), t.Kode) << t.Navn;
        if (t.Kode == 0) {
            EXPECT_EQ(gemt->nr(), t.Nr);
        }
    }
    // Of the three numbers only 14 may be stored, and only once, so the refused rows have left
    // nothing behind.
    EXPECT_EQ(Count("SELECT count(*) FROM faktura_betalbeting WHERE system_nummer = 5001 AND nr IN (14, 15, 16)"), 1);
}

// A new method is stored under the number typed, the next one when none is; a number in use is refused and nothing
// is stored.
TEST_F(FaktureringBlanketStandinTest, ANewMethodKeepsItsTypedNumber)
{
    // The rows build on each other: 7 is stored and then in use, and the row without a number gets
    // 8, one more than the highest so far. Number 1 exists beforehand.
    const struct
    {
        int Nr;
        const char *Tekst;
        int Kode; // 0: stored
        int Gemt; // the number stored under
    } tilfaelde[]
        = {{7, "Syv", 0, 7}, {7, "Syv igen", 1637109, 0}, {1, "Som den første", 1637109, 0}, {0, "Uden nummer", 0, 8}};
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Tekst);
        auto m = std::make_shared<TIndbetalMaadeState>();
        m->setId(QStringLiteral("[NEW]2"));
        m->setNr(t.Nr);
        m->setIndbetalMaadeType(INDBETALMAADE_KONTANT);
        m->setSupplerendeTekst(QString::fromUtf8(t.Tekst));
        IndbetalMaadeState gemt;
        EXPECT_EQ(RefusalCode([&] { gemt = FFacade.saveIndbetalMaade(kOestergaard, m); }), t.Kode);
        if (t.Kode == 0) {
            EXPECT_EQ(gemt->nr(), t.Gemt);
        }
    }
    EXPECT_EQ(Count("SELECT count(*) FROM faktura_indbetalmaade WHERE system_nummer = 5001 AND nr = 7"), 1);
    // The refused save under number 1 must not have overwritten the method that already has it,
    // which is still there with type 1.
    EXPECT_EQ(Count("SELECT count(*) FROM faktura_indbetalmaade WHERE system_nummer = 5001 AND nr = 1 AND "
                    "indbetal_maade_type = 1"),
        1);
}

// The question of a checked period names its day as the user reads dates.
TEST_F(FaktureringBlanketStandinTest, TheCheckedPeriodsQuestionShowsItsDayAsADate)
{
    const int aar = Kalender::IDag().year() - 1;
    const BlanketState b = NyBlanket(2, aar * 10000 + 1215);
    GemLinie(b, Linie("10", 100, 1.65, aar * 10000 + 1215));
    // With these two accepted, the question of the checked period is the only one left, so its
    // text is the single entry in Spoergsmaal.
    BogfoerControlParamState kontrol = NyKontrol();
    kontrol->setAccStartBogfoer(100);
    kontrol->setAccFakturaDato(100);
    const TSvar svar = Bogfoer(b->id(), kontrol);
    ASSERT_EQ(svar.Spoergsmaal.size(), 1);
    // The date 20241215, for example, must appear in the text as 15-12-2024 and not as the stored
    // number.
    EXPECT_TRUE(svar.Spoergsmaal.first()->errorText().contains(QStringLiteral("15-12-%1").arg(aar)))
        << svar.Spoergsmaal.first()->errorText().toStdString();
}

// The same helpers against a server started with 5 more customers and 200 more invoices, enough
// for several pages. TEST_F tests of the base class are not run again here; only those declared
// with this class use the larger data.
class FaktureringListeStandinTest : public FaktureringBlanketStandinTest
{
protected:
    QStringList ServerArgs() const override
    {
        return FaktureringBlanketStandinTest::ServerArgs()
            << QStringLiteral("--generate-customers") << QStringLiteral("10001:5")
            << QStringLiteral("--generate-invoices") << QStringLiteral("10001:200");
    }
};

// Reads forwards over two pages and back again, using the keys of the rows as bookmarks. It relies
// on the keys being unique and falling through the list.
TEST_F(FaktureringListeStandinTest, TheInvoiceListIsReadPageByPage)
{
    const FakturaListeStateArray foerste = Side(-1, true, 85);
    ASSERT_EQ(foerste.size(), 85);
    // The next page starts after the last row of the first one. Were that row included again,
    // there would be 124 different keys below instead of 125.
    const FakturaListeStateArray naeste = Side(foerste.last()->timestamp_Key(), true, 40);
    ASSERT_EQ(naeste.size(), 40);
    QList<qint64> noegler;
    for (const auto *side : {&foerste, &naeste})
        for (const FakturaListeState &r : *side)
            noegler.append(r->timestamp_Key());
    // Sorted from the back means falling from the front. is_sorted accepts equal neighbours, so
    // the count of different keys is needed as well to rule out duplicates.
    EXPECT_TRUE(std::is_sorted(noegler.rbegin(), noegler.rend())) << "the newest first";
    EXPECT_EQ(QSet<qint64>(noegler.begin(), noegler.end()).size(), 125);
    EXPECT_EQ(noegler.first(), Count("SELECT max(noegle) FROM faktura_blanket WHERE system_nummer = 5001"));
    // Nothing was skipped: the table has exactly 125 invoices from the newest down to the last key
    // read, as many as the two pages hold.
    EXPECT_EQ(Count("SELECT count(*) FROM faktura_blanket WHERE system_nummer = 5001 AND noegle >= "
                  + std::to_string(noegler.last())),
        125);

    // Going back from row 85, counted from 0, gives the 40 rows just before it, 45 to 84. They
    // come in the same newest-first order, so they match the end of the first page index by index.
    const FakturaListeStateArray tilbage = Side(naeste.first()->timestamp_Key(), false, 40);
    ASSERT_EQ(tilbage.size(), 40);
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(tilbage.at(i)->id(), foerste.at(45 + i)->id()) << i;
    EXPECT_EQ(
        Side(-1, true, 2147483647).size(), Count("SELECT count(*) FROM faktura_blanket WHERE system_nummer = 5001"));
    // The generated invoices went to the demo's customers and the generated ones in turn.
    EXPECT_EQ(Count("SELECT count(*) FROM faktura_kunde WHERE system_nummer = 5001"), 13);
    // The demo's 8 customers and the 5 generated ones each have at least one posted invoice.
    EXPECT_EQ(Count("SELECT count(DISTINCT kunde_nr) FROM faktura_blanket WHERE system_nummer = 5001 AND "
                    "ajour_ini = 'DEMO' AND bogfoert = 1"),
        13);
}

// Generated customers past a hundred: none on the basic account, and the next customer account still free.
class FaktureringGenereredeKunderStandinTest : public FaktureringBlanketStandinTest
{
protected:
    // The base class's arguments are kept and the new ones appended, so the demo data are still
    // loaded.
    QStringList ServerArgs() const override
    {
        return FaktureringBlanketStandinTest::ServerArgs()
            << QStringLiteral("--generate-customers") << QStringLiteral("10001:120");
    }
};

// With two digits for kontoSpec and 00 ruled out, one kontoGrund has 99 accounts, too few for 120
// generated customers to have one each. They must therefore not push the highest account up: it
// stays at 621006, which leaves 621007 for the next customer.
TEST_F(FaktureringGenereredeKunderStandinTest, TheGeneratedCustomersLeaveTheNextAccountFree)
{
    EXPECT_EQ(Count("SELECT count(*) FROM faktura_kunde WHERE system_nummer = 5001"), 128);
    EXPECT_EQ(Count("SELECT max(konto) FROM faktura_kunde WHERE system_nummer = 5001"), 621006);
    EXPECT_EQ(Count("SELECT count(*) FROM faktura_kunde WHERE system_nummer = 5001 AND konto % 100 = 0"), 0);
}

} // namespace FaktureringBlanketStandinTest
} // namespace StandinTest
