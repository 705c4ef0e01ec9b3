// The posting client object: the defaults of a new posting, its empty numbers on the wire and back, the
// account and text rules, the code setters, the two validation rules, the derived grid properties and
// the copy of one posting into another.

#include <string>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "client/kasseregistrering/KasseregistreringTestFixture.h"
#include "controls/Q27KontoNr.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEmbeddedClass.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringRegistration.h"

namespace EksternposteringStateCOTest {

using kassetest::PostingValue;
using kassetest::TPostingValue;
using statecotests::Loaded;
using statecotests::MakeNew;
using TPosting = TEksternposteringStateCO;
// The client's marks for an absent number. On the wire the same absence is written as 0 or -1
// depending on the property, so the tests below keep the three values apart.
constexpr int kNull = TQ27CorbaObject::NullInt;
constexpr double kNullFloat = TQ27CorbaObject::NullFloat;

class EksternposteringStateCOTest : public ::testing::Test
{
protected:
    // Runs before each test, so the registration is repeated within one test run and has to bear
    // that.
    void SetUp() override { RegisterKasseregistreringClasses(); }

    // The value the posting sends.
    static std::shared_ptr<TPostingValue> Sent(TPosting *Posting) { return Posting->GetState(); }

    // Goes through the property setter, which also clears codes and sets the change mark. Writing
    // to kontonummer() directly sets only the number in the tests below, so the two ways are not
    // interchangeable. The local object dies on return; the posting may keep its value but not its
    // address.
    static void SetKonto(TPosting *Posting, int Konto)
    {
        TQ27KontoNr konto;
        konto.SetAsInteger(Konto);
        Posting->Setkontonummer(&konto);
    }
};

// The order of the three groups matters. The defaults must be read before the first send, because
// sending changes some of the posting's own fields; the last group pins which ones.
TEST_F(EksternposteringStateCOTest, ANewPostingHoldsTheDefaultsAndSendsItsEmptyNumbersAsTheServerWantsThem)
{
    auto posting = MakeNew<TPosting>();
    EXPECT_EQ(posting->kodeGodkend(), u'K');
    EXPECT_EQ(posting->posteringsType(), u'E');
    for (const QChar code : {posting->indberetterKode(), posting->kodeAflusning(), posting->kodeAjour(),
             posting->kodePerson(), posting->kodeVirkprivat(), posting->urlOprindelse()})
        EXPECT_EQ(code, u' ');
    for (const int number : {posting->bilagPostering(), posting->kodeBetalingsart(), posting->kodeMoms(),
             posting->kodeProduktionsgren(), posting->kodeSted(), posting->idfelt2()})
        EXPECT_EQ(number, kNull);
    EXPECT_EQ(posting->kvantum1Postering(), kNullFloat);
    EXPECT_EQ(posting->kvantum2Postering(), kNullFloat);
    EXPECT_TRUE(posting->tekstFraKontoplan());
    EXPECT_EQ(posting->posteringsTilstandsaendring(), 0);
    EXPECT_EQ(posting->gemtBelob, kNullFloat);
    // A new posting already has an id, one that is recognised as new, and that id is sent
    // unchanged.
    EXPECT_TRUE(TKOVCorbaObject::IsNewID(posting.get()));

    // This send splits the nulls in two: voucher, payment type, reference number and quantities
    // become 0, while VAT code, branch and place become -1, since the loading test shows that a
    // VAT code of 0 is a value of its own.
    const auto value = Sent(posting.get());
    EXPECT_EQ(value->id(), posting->ObjectID());
    EXPECT_EQ(value->bilagPostering(), 0);
    EXPECT_EQ(value->kodeBetalingsart(), 0);
    EXPECT_EQ(value->idfelt2(), 0);
    EXPECT_EQ(value->kvantum1Postering(), 0);
    EXPECT_EQ(value->kvantum2Postering(), 0);
    EXPECT_EQ(value->kodeMoms(), -1);
    EXPECT_EQ(value->kodeProduktionsgren(), -1);
    EXPECT_EQ(value->kodeSted(), -1);
    // An account never given is 0 and splits into 0 and 0, not into -1 and -1.
    EXPECT_EQ(value->kontoGrundkonto(), 0);
    EXPECT_EQ(value->kontoSpecifikation(), 0);
    // The conversions of the voucher, payment type, reference number and quantities stay in the object;
    // the VAT code, place and branch keep their nulls.
    EXPECT_EQ(posting->bilagPostering(), 0);
    EXPECT_EQ(posting->kvantum1Postering(), 0);
    EXPECT_EQ(posting->kodeMoms(), kNull);
    EXPECT_EQ(posting->kodeSted(), kNull);

    posting->SetkodeAjour(QChar(u'I'));
    EXPECT_EQ(Sent(posting.get())->kodeMoms(), 0);
}

// The setter raises f to F, and the send then writes its blank back into the posting. F is
// therefore readable only between the setter and the first send, which is why the property is
// checked on both sides of it.
TEST_F(EksternposteringStateCOTest, AClearingCodeFIsSentAsABlankAndKeptAsOne)
{
    auto posting = MakeNew<TPosting>();
    posting->SetkodeAflusning(QChar(u'f'));
    EXPECT_EQ(posting->kodeAflusning(), u'F');
    EXPECT_EQ(Sent(posting.get())->kodeAflusning(), u' ');
    EXPECT_EQ(posting->kodeAflusning(), u' ');
}

// Each row loads a fresh posting from the standard value with its own edit applied, so rows can be
// added or moved freely. It is the reverse of the sending test above, with the same split between
// 0 and -1.
TEST_F(EksternposteringStateCOTest, LoadingTurnsTheServersEmptyNumbersIntoNullsAndJoinsTheAccount)
{
    const struct
    {
        const char *Navn;
        // May be empty; the row then checks what the standard value already carries, so changing
        // that value in the fixture can break rows which show no number of their own.
        std::function<void(TPostingValue &)> Edit;
        std::function<void(TPosting &)> Expect;
    } cases[] = {
        {"VAT code 0 stays", [](TPostingValue &V) { V.setKodeMoms(0); },
            [](TPosting &P) { EXPECT_EQ(P.kodeMoms(), 0); }},
        {"VAT code -1", [](TPostingValue &V) { V.setKodeMoms(-1); },
            [](TPosting &P) { EXPECT_EQ(P.kodeMoms(), kNull); }},
        {"voucher 0", [](TPostingValue &V) { V.setBilagPostering(0); },
            [](TPosting &P) { EXPECT_EQ(P.bilagPostering(), kNull); }},
        {"payment type and reference 0",
            [](TPostingValue &V) {
                V.setKodeBetalingsart(0);
                V.setIdfelt2(0);
            },
            [](TPosting &P) {
                // For these two, 0 means absent, so a real 0 from the server cannot be told from
                // no value after loading.
                EXPECT_EQ(P.kodeBetalingsart(), kNull);
                EXPECT_EQ(P.idfelt2(), kNull);
            }},
        {"place and branch -1", nullptr,
            [](TPosting &P) {
                // Place and branch use -1 for absent, as the VAT code does.
                EXPECT_EQ(P.kodeSted(), kNull);
                EXPECT_EQ(P.kodeProduktionsgren(), kNull);
            }},
        {"quantities 0", nullptr, [](TPosting &P) { EXPECT_EQ(P.kvantum1Postering(), kNullFloat); }},
        {"account 1234 05",
            [](TPostingValue &V) {
                // The sub-account fills the last two digits: 1234 * 100 + 5 = 123405. The two rows
                // that follow show that -1 in either part makes the whole account 0 rather than a
                // number composed with -1.
                V.setKontoGrundkonto(1234);
                V.setKontoSpecifikation(5);
            },
            [](TPosting &P) { EXPECT_EQ(P.kontonummer()->AsInteger(), 123405); }},
        {"no basic account", [](TPostingValue &V) { V.setKontoGrundkonto(-1); },
            [](TPosting &P) { EXPECT_EQ(P.kontonummer()->AsInteger(), 0); }},
        {"no sub-account", [](TPostingValue &V) { V.setKontoSpecifikation(-1); },
            [](TPosting &P) { EXPECT_EQ(P.kontonummer()->AsInteger(), 0); }},
        {"the chart's text",
            [](TPostingValue &V) {
                // The wire has one text field and a flag telling whose text it is. With the flag
                // on, the text lands in tekstKontoplan and the posting's own text stays empty.
                V.setTekstFraKontoplan(true);
                V.setTekstPostering(QStringLiteral("Foderkøb"));
            },
            [](TPosting &P) {
                EXPECT_EQ(P.tekstKontoplan(), QStringLiteral("Foderkøb"));
                EXPECT_TRUE(P.tekstPostering().isEmpty());
            }},
        {"the posting's own text", nullptr,
            [](TPosting &P) {
                // The same field with the flag off: the text becomes the posting's own and the
                // chart's text is the empty one.
                EXPECT_EQ(P.tekstPostering(), QStringLiteral("Foder"));
                EXPECT_TRUE(P.tekstKontoplan().isEmpty());
            }},
        {"the stored amount and reference type", nullptr,
            [](TPosting &P) {
                // gemtBelob is null on a new posting and takes the amount at load, here 100.
                EXPECT_EQ(P.gemtBelob, 100);
                EXPECT_EQ(P.indlaestIdfelt1, QString());
            }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        auto posting = Loaded<TPosting>(PostingValue(QStringLiteral("p1"), c.Edit));
        c.Expect(*posting);
    }
}

// With the standard sub-account 5 the pair would compose to 20000 * 100 + 5 = 2000005, seven
// digits where an account has at most six.
TEST_F(EksternposteringStateCOTest, AnAccountPairOutsideTheRangeIsRefused)
{
    auto posting = statecotests::MakeLoose<TPosting>();
    // Handing over the state checks nothing yet, which is why it stands outside the EXPECT_THROW;
    // the refusal comes when the state is copied into the object.
    posting->SetState(PostingValue(QStringLiteral("p1"), [](TPostingValue &V) { V.setKontoGrundkonto(20000); }));
    EXPECT_THROW(posting->RunCopyState(false), EKOVInvalidValue);
}

// A listed posting makes its dates and its account only when one is read; until then they load, send, copy
// and refuse bad values as the values themselves do, and once read they are the posting's own.
TEST_F(EksternposteringStateCOTest, DatesAndTheAccountActAsTheirValuesBeforeAndAfterTheyAreRead)
{
    auto posting = MakeNew<TPosting>();
    // Attached before the load, so that the notices of the load itself are recorded.
    statecotests::TChangedProperties view;
    posting->AttachView(&view);
    statecotests::Load(posting.get(), PostingValue(QStringLiteral("p1")));
    EXPECT_EQ(view.Names, QStringList({QStringLiteral("kontonummer")})) << "the dates load without notices";

    auto kopi = MakeNew<TPosting>();
    // This copy has to come before the first read of the date and the account below. Reading makes
    // the objects, and the case of an unread source could then no longer be tested on this
    // posting.
    kopi->Assign(posting.get());
    // 1010 is the front part of 101005, the account of the standard value.
    EXPECT_EQ(Sent(kopi.get())->kontoGrundkonto(), 1010) << "the account unread is copied by value";
    EXPECT_EQ(Sent(kopi.get())->posteringsDato(), 20240105);

    // The first read makes the date object. It knows its owner and its property name, which is how
    // a later change to the date can be announced under the right name.
    TKOVDate *dato = posting->posteringsDato();
    EXPECT_EQ(dato->OwnerObject(), posting.get());
    EXPECT_EQ(dato->PropertyName(), QStringLiteral("posteringsDato"));
    EXPECT_EQ(dato->AsInteger(), 20240105);
    // A date without an owner, set to the same day, is the yardstick: one made late must present
    // itself exactly like one set directly.
    TKOVDate fri;
    fri.SetAsInteger(20240105);
    EXPECT_EQ(dato->AsPresentation(), fri.AsPresentation());
    EXPECT_EQ(posting->posteringsDato(), dato) << "made once";
    // Drops the notice of the load, so the next comparison counts only the two changes that
    // follow.
    view.Names.clear();
    dato->SetAsInteger(20240201);
    posting->kontonummer()->SetAsInteger(102000);
    EXPECT_EQ(view.Names, QStringList({QStringLiteral("posteringsDato"), QStringLiteral("kontonummer")}));

    // One send draws on both kinds: the date read and changed gives its new value, the unread one
    // the value it was loaded with, and the unset one 0. The account 102000 splits into 1020 and
    // 0.
    const auto sent = Sent(posting.get());
    EXPECT_EQ(sent->posteringsDato(), 20240201);
    EXPECT_EQ(sent->gammelPosteringsDato(), 20240105) << "an unread date is sent as loaded";
    EXPECT_EQ(sent->ajourfoertDato(), 0);
    EXPECT_EQ(sent->kontoGrundkonto(), 1020);

    // A date the calendar does not know fails the load, read or not, and the date stays as it was.
    auto laest = Loaded<TPosting>(PostingValue(QStringLiteral("p2")));
    // Read only for its effect: this posting now has its date object, while the other one never
    // makes it before the failing load. Both paths must refuse the value alike.
    laest->posteringsDato();
    auto ulaest = Loaded<TPosting>(PostingValue(QStringLiteral("p3")));
    for (TPosting *p : {laest.get(), ulaest.get()}) {
        // 20241340 would be day 40 of month 13. It is put in both dates, so the failed load can be
        // checked on each of them.
        p->SetState(PostingValue(p->ObjectID(), [](TPostingValue &V) {
            V.setPosteringsDato(20241340);
            V.setGammelPosteringsDato(20241340);
        }));
        EXPECT_THROW(p->RunCopyState(false), EKOVInvalidValue) << p->ObjectID().toStdString();
        // Lets go of the refused state first, so that the next send is filled from what the
        // posting itself holds.
        p->SetState(nullptr);
        EXPECT_EQ(Sent(p)->posteringsDato(), 20240105) << p->ObjectID().toStdString();
        // For the second posting this is the first read of the old date, so the object must be
        // made from the value kept before the failed load.
        EXPECT_EQ(p->gammelPosteringsDato()->AsInteger(), 20240105) << p->ObjectID().toStdString();
    }
    // The view is declared after the posting and so destroyed before it; without this the posting
    // would be left with a pointer to a dead view.
    posting->DetachView(&view);
}

// One flag decides which of two texts shows, and each setter moves it: own text turns it off,
// chart text turns it on, and clearing the own text turns it on again. The steps build on each
// other, so their order counts.
TEST_F(EksternposteringStateCOTest, TheTextSettersTellWhichTextShows)
{
    auto posting = MakeNew<TPosting>();
    posting->SettekstPostering(QStringLiteral("Egen"));
    EXPECT_FALSE(posting->tekstFraKontoplan());
    posting->SettekstKontoplan(QStringLiteral("Foder"));
    EXPECT_TRUE(posting->tekstFraKontoplan());
    EXPECT_EQ(posting->tekstKontoplan(), QStringLiteral("Foder"));
    posting->SettekstPostering(QStringLiteral("Egen"));
    // Giving an own text does more than hide the chart's text: it empties it.
    EXPECT_TRUE(posting->tekstKontoplan().isEmpty());
    posting->SettekstPostering(QString());
    EXPECT_TRUE(posting->tekstFraKontoplan());
    // Chart text is cut at 35 characters, so 5 of the 40 are lost without an error.
    posting->SaetKontoplanTekst(QString(40, u'x'));
    EXPECT_EQ(posting->tekstKontoplan().size(), 35);
}

// The setter accepts a reserved type and only raises its case; the refusal comes from
// ValidateProperty. Code that skips validation can therefore carry such a type on.
TEST_F(EksternposteringStateCOTest, AReservedReferenceTypeMayBeKeptButNotGiven)
{
    auto ny = MakeNew<TPosting>();
    ny->Setidfelt1(QStringLiteral("da"));
    EXPECT_EQ(ny->idfelt1(), QStringLiteral("DA"));
    EXPECT_FALSE(ny->ValidateProperty(QStringLiteral("idfelt1")));
    // Stops the test here if no error was set, as the next lines dereference it.
    ASSERT_NE(ny->Error(), nullptr);
    EXPECT_EQ(ny->Error()->Code(), TPosting::ErrReserveretReferencetype);
    EXPECT_EQ(ny->Error()->PropertyName(), QStringLiteral("idfelt1"));
    ny->Setidfelt1(QStringLiteral("fa"));
    EXPECT_TRUE(ny->ValidateProperty(QStringLiteral("idfelt1")));

    auto loaded = Loaded<TPosting>(
        PostingValue(QStringLiteral("p1"), [](TPostingValue &V) { V.setIdfelt1(QStringLiteral("KU")); }));
    // KU passes because the posting was loaded with it. Keeping a reserved type is allowed, but
    // changing to another one, LN below, is refused just as on a new posting.
    EXPECT_TRUE(loaded->ValidateProperty(QStringLiteral("idfelt1")));
    loaded->Setidfelt1(QStringLiteral("LN"));
    EXPECT_FALSE(loaded->ValidateProperty(QStringLiteral("idfelt1")));
}

// Validate runs the property checks as well as the rule for the whole posting, and a single error
// is left to read afterwards.
TEST_F(EksternposteringStateCOTest, APostingWithoutADateFailsValidation)
{
    auto posting = MakeNew<TPosting>();
    EXPECT_FALSE(posting->Validate());
    ASSERT_NE(posting->Error(), nullptr);
    EXPECT_EQ(posting->Error()->Code(), TPosting::ErrIngenPosteringsdato);
    EXPECT_EQ(posting->Error()->PropertyName(), QStringLiteral("posteringsDato"));

    // A failed property check is reported instead.
    posting->Setidfelt1(QStringLiteral("IS"));
    // The date is still missing, so both rules are broken now; the code below shows that the
    // property's error is the one kept.
    EXPECT_FALSE(posting->Validate());
    EXPECT_EQ(posting->Error()->Code(), TPosting::ErrReserveretReferencetype);

    // Both faults are put right, as either one alone would still fail the posting.
    posting->Setidfelt1(QString());
    posting->posteringsDato()->SetAsInteger(20240105);
    EXPECT_TRUE(posting->Validate());
}

// On a bank posting the mark goes up only if the old account was a real one and differs from the
// new. No account (0), 840100 and 840200 do not count as real: 123456 to 654321 sets it, 840100 to
// 654321 does not.
TEST_F(EksternposteringStateCOTest, ANewAccountOnABankPostingCountsOnlyARealChange)
{
    const struct
    {
        int Nu;
        int Ny;
        bool Bank;
        bool Changed;
    } cases[] = {
        {123456, 654321, true, true},
        {840100, 654321, true, false},
        {840200, 654321, true, false},
        {0, 654321, true, false},
        {123456, 123456, true, false},
        // Any other posting keeps the mark as it was.
        {123456, 654321, false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.Nu) + " " + std::to_string(c.Ny) + (c.Bank ? " bank" : ""));
        auto posting = MakeNew<TPosting>();
        // Set directly, not through the setter, so that the old account is in place without the
        // side effects being tested. The codes come after it for the same reason.
        posting->kontonummer()->SetAsInteger(c.Nu);
        posting->Setidfelt1(QStringLiteral("DA"));
        posting->SetkodeAjour(QChar(u'O'));
        posting->SetindberetterKode(QChar(c.Bank ? u'O' : u'X'));
        // Starts the mark opposite to the bank flag. In the first row the true must come from the
        // setter, and in the last row it is the value that was there before.
        posting->SetkontoChanged(!c.Bank);
        posting->SetkodeMoms(2);
        posting->SetkodeSted(4);
        posting->SetkodePerson(QChar(u'1'));
        // The one step under test; everything above it only prepares the posting.
        SetKonto(posting.get(), c.Ny);
        EXPECT_EQ(posting->kontoChanged(), c.Changed);
        EXPECT_EQ(posting->kontonummer()->AsInteger(), c.Ny);
        // A bank posting keeps its VAT code; the other codes follow the account.
        EXPECT_EQ(posting->kodeMoms(), 2);
        // Place and person code are cleared in every row, including the one where the new account
        // equals the old.
        EXPECT_EQ(posting->kodeSted(), kNull);
        EXPECT_EQ(posting->kodePerson(), u' ');
    }
    // No reference type or update type is given here, and the VAT code is cleared with the
    // account. The rows above keep theirs, the one with indberetterKode X included, so that code
    // alone does not decide it.
    auto other = MakeNew<TPosting>();
    other->SetkodeMoms(2);
    SetKonto(other.get(), 101000);
    EXPECT_EQ(other->kodeMoms(), kNull);
}

TEST_F(EksternposteringStateCOTest, LeavingUpdateTypeIClearsTheAccountsCodes)
{
    const struct
    {
        char16_t Fra;
        char16_t Til;
        bool Clears;
    } cases[] = {{u'I', u'X', true}, {u'X', u'Y', false}, {u'I', u'I', false}, {u'I', u'i', false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(1, char(c.Fra)) + "->" + std::string(1, char(c.Til)));
        auto posting = MakeNew<TPosting>();
        posting->SetkodeAjour(QChar(c.Fra));
        // Must follow the first update type and precede the second, or the place would not be
        // there to be cleared by the step under test.
        posting->SetkodeSted(4);
        posting->SetkodeAjour(QChar(c.Til));
        EXPECT_EQ(posting->kodeSted(), c.Clears ? kNull : 4);
        EXPECT_EQ(posting->kodeAjour(), QChar(c.Til).toUpper());
    }
}

// These properties have no value of their own: they are worked out from others, and writing one
// changes its source. The posting is shared by all the steps, so earlier values remain unless they
// are set again.
TEST_F(EksternposteringStateCOTest, TheDerivedGridPropertiesFollowTheirSources)
{
    auto posting = MakeNew<TPosting>();
    posting->SetkodePerson(QChar(u'7'));
    EXPECT_EQ(posting->kodePersonNumerisk(), 7);
    // The number 5 is stored as the character 5. Null is stored as a blank and a blank reads back
    // as null, so the pair survives the round trip.
    posting->SetkodeVirkprivatNumerisk(5);
    EXPECT_EQ(posting->kodeVirkprivat(), u'5');
    posting->SetkodeVirkprivatNumerisk(kNull);
    EXPECT_EQ(posting->kodeVirkprivat(), u' ');
    EXPECT_EQ(posting->kodeVirkprivatNumerisk(), kNull);

    // Without an amount the result is null, not 0; once both are given it is 100 - 20 = 80.
    EXPECT_EQ(posting->belobUdenMoms(), kNullFloat);
    posting->Setbelob(100);
    posting->SetbelobMoms(20);
    EXPECT_EQ(posting->belobUdenMoms(), 80);
    // Unlike the other numbers here, a null VAT amount is turned into 0 by its setter.
    posting->SetbelobMoms(kNullFloat);
    EXPECT_EQ(posting->belobMoms(), 0);

    // The voucher symbol depends on the origin alone. The comment symbol needs a comment with more
    // than white space, and then either both an origin and a voucher number or neither: A with 17
    // shows it, a blank with 17 does not. In the last row a tab counts as no origin and voucher 0
    // as no number.
    const struct
    {
        const char *Navn;
        QString Kommentar;
        char16_t Oprindelse;
        int Bilag;
        const char *Bilagsymbol;
        const char *Kommentarsymbol;
    } cases[] = {
        {"linked voucher", QStringLiteral("Se bilag"), u'A', 17, "i", "3"},
        {"link without voucher number", QStringLiteral("Se bilag"), u'A', kNull, "i", ""},
        {"comment without link or voucher", QStringLiteral("Se bilag"), u' ', kNull, "", "3"},
        {"comment without link on a voucher", QStringLiteral("Se bilag"), u' ', 17, "", ""},
        {"no comment", QStringLiteral(" \t"), u'A', 17, "i", ""},
        {"control character as origin", QStringLiteral("Se bilag"), u'\t', 0, "", "3"},
    };
    // Each round sets all three sources again, because the posting is reused and a value left over
    // would decide the next row.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        posting->SetarkivKommentar(c.Kommentar);
        posting->SeturlOprindelse(QChar(c.Oprindelse));
        posting->SetbilagPostering(c.Bilag);
        EXPECT_EQ(posting->bilagSymbol(), QLatin1String(c.Bilagsymbol));
        EXPECT_EQ(posting->kommentarSymbol(), QLatin1String(c.Kommentarsymbol));
    }
    // The invoice note is enough by itself, with no archive comment. Origin and voucher are still
    // the tab and 0 of the last row.
    posting->SetarkivKommentar(QString());
    posting->SeteFakturaNote(QStringLiteral("Note"));
    EXPECT_EQ(posting->kommentarSymbol(), QStringLiteral("3"));
}

// Captions are told apart by case as well: Type for the payment type, type for the update type. A
// property without a caption of its own, such as belob, gives its name back.
TEST_F(EksternposteringStateCOTest, CaptionsNameThePropertiesInMessages)
{
    auto posting = MakeNew<TPosting>();
    const struct
    {
        const char *Navn;
        QString Caption;
    } cases[] = {
        {"lobenummerPostering", QStringLiteral("løbenummer")},
        {"kodeBetalingsart", QStringLiteral("Type")},
        {"kodeAjour", QStringLiteral("type")},
        {"belobPostering", QStringLiteral("beløb")},
        {"posteringsDato", QStringLiteral("posteringsdato")},
        {"belob", QStringLiteral("belob")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(posting->GetPropertyCaption(QLatin1String(c.Navn)), c.Caption) << c.Navn;
}

TEST_F(EksternposteringStateCOTest, ACopyTakesTheSourcesPropertiesWithoutClearingItsCodes)
{
    auto source = Loaded<TPosting>(PostingValue(QStringLiteral("p1"), [](TPostingValue &V) {
        V.setKodeAjour(QChar(u'I'));
        V.setKodeSted(4);
        V.setKodeMoms(2);
        V.setTekstFraKontoplan(true);
        V.setTekstPostering(QStringLiteral("Foderkøb"));
    }));
    auto copy = MakeNew<TPosting>();
    // Taken before the copy, since the target must stay the posting it was and not take over the
    // identity of p1.
    const QString id = copy->ObjectID();
    copy->Assign(source.get());
    EXPECT_EQ(copy->ObjectID(), id);
    EXPECT_EQ(copy->kontonummer()->AsInteger(), 101005);
    EXPECT_EQ(copy->kodeSted(), 4);
    EXPECT_EQ(copy->kodeMoms(), 2);
    EXPECT_EQ(copy->posteringsDato()->AsInteger(), 20240105);
    EXPECT_EQ(copy->belob(), 100);
    // The chart's text is not copied; the empty own text lets it show.
    EXPECT_TRUE(copy->tekstFraKontoplan());
    EXPECT_TRUE(copy->tekstKontoplan().isEmpty());
}

} // namespace EksternposteringStateCOTest
