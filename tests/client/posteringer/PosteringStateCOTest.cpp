// The posting client object: its defaults, the code rules of its setters, and the null conventions
// between the object (integer and float nulls) and the server value (0 and -1).

#include <string>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "controls/Q27KontoNr.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "interfaces/posteringer/dk_kov_q27_posteringer_i.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/Q27CorbaFacade.h"
#include "modules/main/SystemKlasse.h"
#include "modules/posteringer/businessclasses/PosteringStateCO.h"
#include "modules/posteringer/businessclasses/PosteringerRegistration.h"

namespace PosteringStateCOTest {

using namespace statecotests;
using TValue = posteringer::TPosteringState;
// The null of the whole-number properties. Quantities have a null of their own, NullFloat.
constexpr int kNull = TQ27CorbaObject::NullInt;

// Postings need a system object with a current member, because a new posting takes its system
// number from there. The fixture sets up both before each test and removes them afterwards.
class PosteringStateCOTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterPosteringerClasses();
        // Made and installed before the member is chosen. The value below carries system number
        // 5001, which the defaults test finds again on a new posting.
        FSystem = new TSystemKlasse;
        SetSystemKlasse(FSystem);
        const auto medlem = FromJson<hovedmodul::TMedlemsoplysningerState>(R"({"id":"m1","systemNummer":5001})");
        FSystem->SetaktueltMedlem(
            TQ27CorbaFacade::GetObjectFromState<TMedlemsoplysningerStateCO>(medlem->id(), medlem));
    }

    void TearDown() override
    {
        // The global pointer is cleared before the object is freed, so it does not point at a
        // freed system object.
        SetSystemKlasse(nullptr);
        FSystem->Free();
    }

    // The value a posting sends, as its members.
    static boost::json::object Sent(TPosteringStateCO *Postering)
    {
        return boost::json::parse(Json(Postering->GetState())).as_object();
    }

    // Made in SetUp and freed in TearDown; the tests only borrow it.
    TSystemKlasse *FSystem = nullptr;
};

TEST_F(PosteringStateCOTest, ANewPostingHasThePostingDefaults)
{
    TNew<TPosteringStateCO> postering = MakeNew<TPosteringStateCO>();
    EXPECT_EQ(postering->debetKredit(), u'D');
    EXPECT_EQ(postering->kodeGodkend(), u'K');
    // A space is how these codes say that nothing is chosen. debetKredit and kodeGodkend above are
    // the two that start with a letter.
    for (const QChar kode : {postering->indberetterKode(), postering->kodeAflusning(), postering->kodeAjour(),
             postering->posteringsTypeKode(), postering->kodePerson(), postering->kodeVirkprivat(),
             postering->regnskabsType()})
        EXPECT_EQ(kode, u' ');
    // Voucher number, idfelt2 and quantity start as real zeros, while the three dimension codes
    // start as null. A zero from the server is treated differently: loading turns it into null.
    EXPECT_EQ(postering->bilagPostering(), 0);
    EXPECT_EQ(postering->idfelt2(), 0);
    EXPECT_EQ(postering->kvantum1Postering(), 0.0);
    EXPECT_EQ(postering->kodeMoms(), kNull);
    EXPECT_EQ(postering->kodeProduktionsgren(), kNull);
    EXPECT_EQ(postering->kodeSted(), kNull);
    EXPECT_EQ(postering->systemNummer(), 5001);
    EXPECT_TRUE(TKOVCorbaObject::IsNewID(postering->ObjectID()));
}

// The type setter turns its letter into upper case and then looks at the debit or credit mark. For
// E and I, anything but a clear K becomes D: the space and the X are both replaced. With U the
// space is left alone.
TEST_F(PosteringStateCOTest, TheTypeMakesAPostingADebitUnlessItSaysOtherwise)
{
    const struct
    {
        char16_t Type, DebetKredit, Forventet;
    } cases[] = {{u'e', u' ', u'D'}, {u'I', u'X', u'D'}, {u'E', u'K', u'K'}, {u'U', u' ', u' '}};
    TNew<TPosteringStateCO> postering = MakeNew<TPosteringStateCO>();
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(1, char(c.Type)));
        // The mark is set first because it is the type setter that corrects it. One posting serves
        // all rows, so both values are written anew each time.
        postering->SetdebetKredit(QChar(c.DebetKredit));
        postering->SetposteringsTypeKode(QChar(c.Type));
        EXPECT_EQ(postering->posteringsTypeKode(), QChar(c.Type).toUpper());
        EXPECT_EQ(postering->debetKredit(), QChar(c.Forventet));
    }
}

// The numeric properties are another way to the same character codes: 7 is stored as the character
// '7', null as a space, and a space reads back as null.
TEST_F(PosteringStateCOTest, CodesAsDigitsAndTheDimensionsAnAccountClears)
{
    TNew<TPosteringStateCO> postering = MakeNew<TPosteringStateCO>();
    EXPECT_EQ(postering->kodePersonNumerisk(), kNull);
    postering->SetkodePersonNumerisk(7);
    EXPECT_EQ(postering->kodePerson(), u'7');
    postering->SetkodeVirkprivatNumerisk(kNull);
    EXPECT_EQ(postering->kodeVirkprivat(), u' ');

    // The three dimensions get real values first, so that the nulls after the account is set show
    // a change.
    postering->SetkodeMoms(25);
    postering->SetkodeSted(3);
    postering->SetkodeProduktionsgren(12);
    TQ27KontoNr konto;
    konto.SetAsInteger(101005);
    postering->Setkontonummer(&konto);
    EXPECT_EQ(postering->kontonummer()->AsInteger(), 101005);
    EXPECT_EQ(postering->kodeMoms(), kNull);
    EXPECT_EQ(postering->kodeSted(), kNull);
    EXPECT_EQ(postering->kodeProduktionsgren(), kNull);
    // The code was '7' from the step above, so choosing an account blanks it together with the
    // dimensions.
    EXPECT_EQ(postering->kodePerson(), u' ');
}

TEST_F(PosteringStateCOTest, EmptyCodesGoToTheServerAsItsNoneAndThePostingKeepsItsNulls)
{
    const struct
    {
        char16_t Type;
        bool Modpostering;
        int Moms;
        int Bilag;
    } cases[] = {
        {u'U', false, 0, 0},
        {u'I', false, 0, kNull},
        {u'E', false, -1, kNull},
        // With a counter-posting the empty numbers go as 0.
        {u'E', true, -1, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(1, char(c.Type)) + (c.Modpostering ? " with counter-posting" : ""));
        TNew<TPosteringStateCO> postering = MakeNew<TPosteringStateCO>();
        TNew<TPosteringStateCO> mod = MakeNew<TPosteringStateCO>();
        // The load turns the voucher number 0 and the codes of -1 into nulls, which is the state
        // the rows start from. The value has no type, so that is set afterwards.
        Load(postering.get(),
            FromJson<TValue>(R"({"id":"p1","bilagPostering":0,"kodeMoms":-1,"kodeSted":-1,)"
                             R"("kodeProduktionsgren":-1,"kontoGrundkonto":1010,"kontoSpecifikation":5})"));
        postering->SetposteringsTypeKode(QChar(c.Type));
        if (c.Modpostering)
            postering->SetModpostering(mod.get());
        const boost::json::object sent = Sent(postering.get());
        EXPECT_EQ(sent.at("kodeMoms").as_int64(), c.Moms);
        EXPECT_EQ(sent.at("kodeSted").as_int64(), -1);
        EXPECT_EQ(sent.at("kodeProduktionsgren").as_int64(), -1);
        EXPECT_EQ(sent.at("bilagPostering").as_int64(), c.Bilag);
        EXPECT_EQ(sent.at("kontoGrundkonto").as_int64(), 1010);
        // The conversion touches the value sent and not the posting, so the fields on screen stay
        // empty after a save.
        EXPECT_EQ(postering->kodeMoms(), kNull);
        // Undoes the link before the two local postings end; the counter-posting, declared last,
        // is let go first.
        postering->SetModpostering(nullptr);
    }
}

// Three kinds of empty are covered: 0 for the voucher number and idfelt2, -1 for the VAT code and
// 0.0 for the quantity, which becomes the float null. The account is joined from its parts: 1010 *
// 100 + 5 = 101005.
TEST_F(PosteringStateCOTest, LoadingTurnsTheServersNoneIntoNullsAndKeepsASavedCopy)
{
    TNew<TPosteringStateCO> postering = MakeNew<TPosteringStateCO>();
    Load(postering.get(),
        FromJson<TValue>(R"({"id":"p1","bilagPostering":0,"kodeMoms":-1,"kvantum1Postering":0,)"
                         R"("belob":12.5,"kontoGrundkonto":1010,"kontoSpecifikation":5,"idfelt2":0})"));
    EXPECT_EQ(postering->bilagPostering(), kNull);
    EXPECT_EQ(postering->kodeMoms(), kNull);
    EXPECT_EQ(postering->idfelt2(), kNull);
    EXPECT_EQ(postering->kvantum1Postering(), TQ27CorbaObject::NullFloat);
    EXPECT_EQ(postering->kontonummer()->AsInteger(), 101005);
    // Nobody called TakeSavedCopy, so the load itself has taken the copy. The restore below
    // depends on it.
    ASSERT_NE(postering->SavedCopy(), nullptr);

    // An edit the user declines goes back to the copy.
    postering->Setbelob(99);
    postering->RestoreSavedCopy();
    EXPECT_EQ(postering->belob(), 12.5);
}

TEST_F(PosteringStateCOTest, TheVoucherSymbolAndTheTypeCheck)
{
    TNew<TPosteringStateCO> postering = MakeNew<TPosteringStateCO>();
    // A space and the zero character both count as no origin, so neither gives a symbol.
    for (const char16_t oprindelse : {u' ', u'\0'}) {
        postering->SeturlOprindelse(QChar(oprindelse));
        EXPECT_TRUE(postering->bilagSymbol().isEmpty());
    }
    postering->SeturlOprindelse(QChar(u'B'));
    EXPECT_EQ(postering->bilagSymbol(), QStringLiteral("i"));

    // A new posting has a space as its type, which is what the check rejects. The U set below is
    // enough to make the same posting valid, with no amount or account filled in.
    EXPECT_FALSE(postering->Validate());
    ASSERT_NE(postering->Error(), nullptr);
    EXPECT_EQ(postering->Error()->Code(), TPosteringStateCO::ErrUgyldigPosteringstype);
    postering->SetposteringsTypeKode(QChar(u'U'));
    EXPECT_TRUE(postering->Validate());
}

// No account goes to the server as -1 and -1, and -1 and -1 from it is no account, not the account -101.
TEST_F(PosteringStateCOTest, APostingWithoutAnAccountTravelsAsMinusOneAndComesBackEmpty)
{
    // An account may be empty because it was not touched or because the user erased it. Both ways
    // have to end in the same pair on the wire.
    const struct
    {
        const char *Navn;
        bool Ryddet;
    } cases[] = {{"never chosen", false}, {"cleared", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        TNew<TPosteringStateCO> postering = MakeNew<TPosteringStateCO>();
        postering->SetposteringsTypeKode(QChar(u'U'));
        if (c.Ryddet)
            postering->kontonummer()->SetAsString(QString());
        const auto sendt = postering->GetState();
        EXPECT_EQ(sendt->kontoGrundkonto(), -1);
        EXPECT_EQ(sendt->kontoSpecifikation(), -1);

        // The value still carries the new posting's id. With a stored id in its place it can be
        // loaded into a second posting as if the server had returned it.
        sendt->setId(QStringLiteral("p1"));
        TNew<TPosteringStateCO> tilbage = MakeNew<TPosteringStateCO>();
        EXPECT_NO_THROW(Load(tilbage.get(), sendt));
        EXPECT_EQ(tilbage->kontonummer()->AsInteger(), TQ27KontoNr::NullValue);
        EXPECT_TRUE(tilbage->kontonummer()->AsString().isEmpty());
        // Sending the loaded posting again gives -1 once more, so an empty account survives
        // repeated round trips.
        EXPECT_EQ(Sent(tilbage.get()).at("kontoGrundkonto").as_int64(), -1);
    }
}

// Any other pair outside the account range fails the load with the account number's error.
TEST_F(PosteringStateCOTest, AnAccountOutsideTheRangeFailsTheLoad)
{
    TNew<TPosteringStateCO> postering = MakeNew<TPosteringStateCO>();
    // Caught by hand because the message is checked as well as the type. If the load returns,
    // ADD_FAILURE reports that. The pair -1 and 0 is close to the empty account, but the
    // sub-account is not -1, so it is treated as a real number outside the range.
    try {
        Load(postering.get(), FromJson<TValue>(R"({"id":"p1","kontoGrundkonto":-1,"kontoSpecifikation":0})"));
        ADD_FAILURE() << "no exception";
    } catch (const EKOVInvalidValue &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Ugyldigt kontonummer"));
    }
}

// Follows the saved copy through its states, then a copy made with Assign, and last the ownership
// of the counter-posting.
TEST_F(PosteringStateCOTest, TheSavedCopyAndTheCounterPosting)
{
    TNew<TPosteringStateCO> postering = MakeNew<TPosteringStateCO>();
    // Nothing to restore from yet.
    postering->Setbelob(5);
    // Without a copy the restore does nothing: the amount stays 5 and no copy comes into being.
    postering->RestoreSavedCopy();
    EXPECT_EQ(postering->belob(), 5);
    EXPECT_EQ(postering->SavedCopy(), nullptr);

    // While KeepSavedCopy is off, the copy stays the one before.
    Load(
        postering.get(), FromJson<TValue>(R"({"id":"p1","belob":12.5,"kontoGrundkonto":1010,"kontoSpecifikation":5})"));
    // The load took a copy with 12.5. With the switch off, TakeSavedCopy leaves it alone, although
    // the posting itself now says 20.
    postering->SetKeepSavedCopy(false);
    postering->Setbelob(20);
    postering->TakeSavedCopy();
    EXPECT_EQ(postering->SavedCopy()->belob(), 12.5);

    // A copy brings back every property; the account follows its parts only after the reload.
    TNew<TPosteringStateCO> kopi = MakeNew<TPosteringStateCO>();
    // Takes the present amount of 20, not the 12.5 of the saved copy. The parts of the account are
    // copied at once, but the account object is joined from them first in AfterLoad, so code that
    // assigns a posting must call it before it reads kontonummer.
    kopi->Assign(postering.get());
    EXPECT_EQ(kopi->belob(), 20);
    EXPECT_EQ(kopi->kontoGrundkonto(), 1010);
    EXPECT_NE(kopi->kontonummer()->AsInteger(), 101005);
    kopi->AfterLoad();
    EXPECT_EQ(kopi->kontonummer()->AsInteger(), 101005);

    // The link holds the counter-posting until it is replaced.
    TPosteringStateCO *mod = ::CreateNew<TPosteringStateCO>();
    const QString modId = mod->ObjectID();
    // The posting takes a hold of its own, so the test can give up its hold with Free. Reading the
    // id afterwards is allowed only because the link keeps the object alive.
    postering->SetModpostering(mod);
    mod->Free();
    EXPECT_EQ(postering->Modpostering(), mod);
    EXPECT_EQ(mod->ObjectID(), modId);
    // Lets go of the last hold the test knows of, so mod must not be used from here on.
    postering->SetModpostering(nullptr);
    EXPECT_EQ(postering->Modpostering(), nullptr);
}

// The id in the loaded value decides. "[NEW]7" is still a proposal and leaves the mark on, while
// "p7" is a stored posting and takes it off. Loading does not set the mark by itself.
TEST_F(PosteringStateCOTest, TheProposalMarkIsOffUntilTheFacadeSetsItAndAStoredPostingClearsIt)
{
    TNew<TPosteringStateCO> postering = MakeNew<TPosteringStateCO>();
    EXPECT_FALSE(postering->ArrivedAsNew());
    postering->SetArrivedAsNew(true);
    EXPECT_TRUE(postering->ArrivedAsNew());
    Load(postering.get(), FromJson<TValue>(R"({"id":"[NEW]7","posteringsTypeKode":"U"})"));
    EXPECT_TRUE(postering->ArrivedAsNew());
    Load(postering.get(), FromJson<TValue>(R"({"id":"p7","posteringsTypeKode":"U"})"));
    EXPECT_FALSE(postering->ArrivedAsNew());
}

TEST_F(PosteringStateCOTest, AValueWithoutIdLoadsOnlyTheId)
{
    // The value has a type, an amount and an account, so a load that went past the empty id would
    // have something to change.
    ExpectEmptyIdChangesOnlyTheId<TPosteringStateCO, TValue>(
        R"({"id":"p1","posteringsTypeKode":"U","belob":12.5,"kontoGrundkonto":1010,"kontoSpecifikation":5})");
}

} // namespace PosteringStateCOTest
