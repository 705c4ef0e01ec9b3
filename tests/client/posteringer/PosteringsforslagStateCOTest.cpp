// The requests that have the server generate postings for a statement line, and the account card's sums
// and lines: every member travels unchanged (the nulls too), the id property is what is sent, and Assign
// takes only an object of its own class.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "controls/Q27KontoNr.h"
#include "interfaces/posteringer/dk_kov_q27_posteringer_co.h"
#include "interfaces/posteringer/dk_kov_q27_posteringer_i.h"
#include "kovtools/KOVDate.h"
#include "modules/posteringer/businessclasses/KontokortPosteringStateCO.h"
#include "modules/posteringer/businessclasses/PosteringerRegistration.h"

namespace PosteringsforslagStateCOTest {

using namespace statecotests;

// This text is both the input and the expected output, compared as a string. Member order, spacing
// and the spelling of numbers such as -1E125 and -125.5 therefore have to match what Saved writes,
// and a new member has to be added in its right place.
const std::string kStatus
    = R"({"id":"s1","systemNummer":5001,"regnskabsType":"F","kontoGrund":1010,"kontoSpec":5,"kodeSted":-1,)"
      R"("kodeProduktionsgren":-1,"kodeVirkprivat":" ","kodePerson":" ","kvantum1":-1E125,"kvantum2":2.5,)"
      R"("belob":-125.5})";
const std::string kEfter
    = R"({"id":"e1","systemNummer":5001,"regnskabsType":"S","kontoGrund":1010,"kontoSpec":5,"kodeSted":2,)"
      R"("kodeProduktionsgren":12,"kodeVirkprivat":"1","kodePerson":"2","antal":-2147483647,"belob":-1E125})";
const std::string kSkatOgDrift
    = R"({"id":"d1","systemNummer":5001,"undertype":"AF","kontoGrund":1010,"kontoSpec":5,"kodeSted":-1,)"
      R"("kodeProduktionsgren":-1,"kodeVirkprivat":" ","kodePerson":" ","kvantum1":10,"kvantum1Indtastet":"*",)"
      R"("kvantum2":-1E125,"kvantum2Indtastet":" "})";
// driftKvantum2 is 0 and driftKvantum1 is -1E125 in the same value, so a save that merged the two
// would fail here. The Ω shows that text outside Latin-1 survives the round trip.
const std::string kSummer = R"({"id":"u1","skatKvantum2":2,"skatKvantum1":1.5,"skatBelob":-125.5,)"
                            R"("driftKvantum2":0,"driftKvantum1":-1E125,"driftBelob":-100.25,"kontoTekst":"Foder Ω"})";

// The classes are registered before each test. ExpectOneToOne holds the rules shared by the four
// request and sum classes; the account card line has tests of its own, because it turns some wire
// values into nulls.
class PosteringsforslagStateCOTest : public ::testing::Test
{
protected:
    void SetUp() override { RegisterPosteringerClasses(); }

    // Loaded from Json, the object sends it back unchanged and its ObjectID and id are the value's; a
    // value without id changes the id only; a new object sends its id property, empty, not its ObjectID;
    // Assign copies another object of the class and nothing else.
    template<class TCO, class TValue>
    void ExpectOneToOne(const std::string &Json)
    {
        TLoose<TCO> loaded = Loaded<TCO>(FromJson<TValue>(Json));
        EXPECT_EQ(Saved<TValue>(loaded.get()), Json);
        EXPECT_EQ(loaded->ObjectID(), loaded->id());
        // Without this check the comparison above would also pass if both ids were empty.
        EXPECT_FALSE(loaded->id().isEmpty());
        ExpectEmptyIdChangesOnlyTheId<TCO, TValue>(Json);

        // A new object has an ObjectID from the start while its id property is still empty. The
        // two part ways here, unlike after a load, where they are equal.
        TNew<TCO> ny = MakeNew<TCO>();
        EXPECT_FALSE(ny->ObjectID().isEmpty());
        // Qt treats a null and an empty QString as equal, so either one passes.
        EXPECT_EQ(FromJson<TValue>(Saved<TValue>(ny.get()))->id(), QString());

        TNew<TCO> andet = MakeNew<TCO>();
        andet->Assign(nullptr);
        // Both this call and the one with nullptr must leave the object as new. The temporary
        // lives until the end of the statement, so the raw pointer is valid throughout Assign.
        andet->Assign(MakeNew<TKontokortPosteringStateCO>().get());
        // Two new objects can be compared as text because the id they send is the empty property,
        // not the ObjectID.
        EXPECT_EQ(Saved<TValue>(andet.get()), Saved<TValue>(ny.get()));
        andet->Assign(loaded.get());
        EXPECT_EQ(Saved<TValue>(andet.get()), Json);
        // The id property is copied, as the comparison with Json above includes it, but the target
        // keeps its own ObjectID. A copy that took over the ObjectID would leave two objects with
        // one identity.
        EXPECT_NE(andet->ObjectID(), loaded->ObjectID());
    }
};

// Each kind has its own block, so that its SCOPED_TRACE label ends with it and a failure is
// reported under the right kind.
TEST_F(PosteringsforslagStateCOTest, EveryMemberTravelsUnchanged)
{
    {
        SCOPED_TRACE("status posting");
        ExpectOneToOne<TForeslagStatusposteringStateCO, posteringer::TForeslagStatusposteringState>(kStatus);
    }
    {
        SCOPED_TRACE("adjusting posting");
        ExpectOneToOne<TForeslagEfterposteringStateCO, posteringer::TForeslagEfterposteringState>(kEfter);
    }
    {
        SCOPED_TRACE("tax and operating");
        ExpectOneToOne<TStatusposteringSkatOgDriftStateCO, posteringer::TStatusposteringSkatOgDriftState>(kSkatOgDrift);
    }
    {
        SCOPED_TRACE("account-card sums");
        ExpectOneToOne<TKontokortSummerStateCO, posteringer::TKontokortSummerState>(kSummer);
    }
}

// The statement pictures send the request with an empty id whatever the object's own id.
TEST_F(PosteringsforslagStateCOTest, TheRequestSendsItsIdProperty)
{
    TNew<TForeslagEfterposteringStateCO> forslag = MakeNew<TForeslagEfterposteringStateCO>();
    forslag->SetkodeSted(-1);
    forslag->Setantal(TQ27CorbaObject::NullFloat);
    const auto sendt = forslag->GetState();
    // GetState is called before id is set, so the value carries the empty property. The -1 and the
    // NullFloat must reach the value as they were set, with no conversion on the way.
    EXPECT_TRUE(sendt->id().isEmpty());
    EXPECT_EQ(sendt->kodeSted(), -1);
    EXPECT_EQ(sendt->antal(), TQ27CorbaObject::NullFloat);
    forslag->Setid(QStringLiteral("r1"));
    EXPECT_EQ(forslag->GetState()->id(), QStringLiteral("r1"));
}

// The line is loaded once and checked for its converted values, then saved back, marked and
// copied. After that the same Json is loaded with one change at a time.
TEST_F(PosteringsforslagStateCOTest, AnAccountCardLineKnowsItsCounterAccount)
{
    const std::string linie
        = R"({"id":"k1","systemNummer":5001,"kontoGrund":1010,"kontoSpec":5,"dato":20250105,"regnskabsType":"F",)"
          R"("kodeAjour":" ","betalingsArt":"B","tekstPostering":"Foder Ω","idfelt1":"DA","idfelt2":4711,)"
          R"("bilagPostering":33,"modKontoGrund":5800,"modKontoSpec":1,"kvantum2":0,"kvantum1":1.5,"belob":-125.5,)"
          R"("kodeMoms":-1,"kodeSted":2,"kodeProduktionsgren":-1,"kodeAflusning":" ","indberetterKode":"K",)"
          R"("kodeVirkprivat":"1","kodePerson":" ","kodeGodkend":"K","posteringsundertype":"U",)"
          R"("lobenummerPostering":12,"typeKode":"E","ajourfoertDato":20250106,"ajourfoertInitialer":"AB",)"
          R"("urlOprindelse":"A","url":"https://arkiv/1","arkivKommentar":"ok","eFakturaNote":"Note"})";
    TLoose<TKontokortPosteringStateCO> med
        = Loaded<TKontokortPosteringStateCO>(FromJson<posteringer::TKontokortPosteringState>(linie));
    EXPECT_EQ(med->ObjectID(), QStringLiteral("k1"));
    EXPECT_EQ(med->id(), QStringLiteral("k1"));
    // The two wire members become one account number: 5800 * 100 + 1 = 580001.
    EXPECT_EQ(med->modKontonummer()->AsInteger(), 580001);
    EXPECT_EQ(med->dato()->AsInteger(), 20250105);
    EXPECT_EQ(med->ajourfoertDato()->AsInteger(), 20250106);
    EXPECT_EQ(med->tekstPostering(), QStringLiteral("Foder Ω"));
    EXPECT_EQ(med->kvantum1(), 1.5);
    EXPECT_EQ(med->typeKode(), u'E');
    EXPECT_EQ(med->eFakturaNote(), QStringLiteral("Note"));
    // The wire's empties are the line's nulls, and go back as the wire's.
    EXPECT_EQ(med->kvantum2(), TQ27CorbaObject::NullFloat);
    // Which wire value means empty depends on the member: -1 for codes such as kodeMoms, but 0 for
    // kvantum2. A real code, kodeSted 2, passes through.
    EXPECT_EQ(med->kodeMoms(), TQ27CorbaObject::NullInt);
    EXPECT_EQ(med->kodeProduktionsgren(), TQ27CorbaObject::NullInt);
    EXPECT_EQ(med->kodeSted(), 2);
    // Saving has to reverse the conversion member by member: the null kvantum2 goes out as 0
    // again, the null kodeMoms as -1.
    EXPECT_EQ(Saved<posteringer::TKontokortPosteringState>(med.get()), linie);
    // Read again after the save, to show that saving converts the value sent and not the object
    // itself.
    EXPECT_EQ(med->kvantum2(), TQ27CorbaObject::NullFloat);
    // The mark is the client's own: never sent, and a copy starts unmarked.
    med->SetsumMarkering(true);
    EXPECT_EQ(Saved<posteringer::TKontokortPosteringState>(med.get()), linie);
    TNew<TKontokortPosteringStateCO> kopi = MakeNew<TKontokortPosteringStateCO>();
    kopi->Assign(med.get());
    EXPECT_FALSE(kopi->sumMarkering());
    // The account number and the dates are reached through pointers, so the copy is checked for
    // their values as well as for the plain members.
    EXPECT_EQ(kopi->modKontonummer()->AsInteger(), 580001);
    EXPECT_EQ(kopi->dato()->AsInteger(), 20250105);
    EXPECT_EQ(kopi->kodeMoms(), TQ27CorbaObject::NullInt);

    struct TCase
    {
        const char *Navn;
        // Fra is a piece of the line above and Til its replacement; the three numbers after them
        // are what the changed line must give.
        std::string Fra, Til;
        int Modkonto;
        int Bilag;
        int Idfelt2;
    };
    // Each row changes one thing and repeats the untouched expectations, so a side effect on
    // another member shows. Account 0 with 0 gives -1. For 99999999 the sum would be 9999999900,
    // more than a 32-bit int holds, and -1 is expected instead of a wrapped number.
    const TCase cases[] = {
        {"no counter-account", R"("modKontoGrund":5800,"modKontoSpec":1)", R"("modKontoGrund":0,"modKontoSpec":0)", -1,
            33, 4711},
        {"counter-account out of range", R"("modKontoGrund":5800,"modKontoSpec":1)",
            R"("modKontoGrund":99999999,"modKontoSpec":0)", -1, 33, 4711},
        {"no voucher", R"("bilagPostering":33)", R"("bilagPostering":0)", 580001, TQ27CorbaObject::NullInt, 4711},
        {"no reference", R"("idfelt2":4711)", R"("idfelt2":0)", 580001, 33, TQ27CorbaObject::NullInt},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Navn);
        std::string json = linie;
        // Fra must occur in linie exactly as written. If it does not, find returns npos and
        // replace throws std::out_of_range, so the rows have to follow any edit of linie.
        json.replace(json.find(c.Fra), c.Fra.size(), c.Til);
        TLoose<TKontokortPosteringStateCO> l
            = Loaded<TKontokortPosteringStateCO>(FromJson<posteringer::TKontokortPosteringState>(json));
        EXPECT_EQ(l->modKontonummer()->AsInteger(), c.Modkonto);
        EXPECT_EQ(l->bilagPostering(), c.Bilag);
        EXPECT_EQ(l->idfelt2(), c.Idfelt2);
    }

    // A value without id loads that id and nothing else.
    TLoose<TKontokortPosteringStateCO> tom = Loaded<TKontokortPosteringStateCO>(
        FromJson<posteringer::TKontokortPosteringState>(R"({"id":"","tekstPostering":"x"})"));
    // The text "x" in the value must not reach the object: an empty id means there is no line to
    // load.
    EXPECT_EQ(tom->ObjectID(), QString());
    EXPECT_EQ(tom->tekstPostering(), QString());
}

// The voucher symbol follows the link's origin alone; the comment symbol needs a comment or a note and a
// link and voucher number that agree.
TEST_F(PosteringsforslagStateCOTest, AnAccountCardLineDerivesItsSymbols)
{
    struct TCase
    {
        const char *Navn;
        char16_t Oprindelse;
        int Bilag;
        const char *Kommentar, *Note;
        const char *Bilagsymbol, *Kommentarsymbol;
    };
    // The comment symbol "3" needs link and voucher to be both present or both absent, plus text
    // that is not blank. Link 'A' with voucher 33 agrees and gives "3", as does no link with no
    // voucher; one without the other gives "". In the last row link and voucher agree, but a
    // comment and note of spaces count as none.
    const TCase cases[] = {
        {"linked with voucher and comment", u'A', 33, "ok", "", "i", "3"},
        {"linked with voucher and note", u'A', 33, "", "Note", "i", "3"},
        {"linked without voucher", u'A', TQ27CorbaObject::NullInt, "ok", "", "i", ""},
        {"unlinked without voucher", u' ', TQ27CorbaObject::NullInt, "ok", "", "", "3"},
        {"unlinked with voucher", u' ', 33, "ok", "", "", ""},
        {"control character is no link", u'\t', 33, "", "", "", ""},
        {"blank comment and note", u'A', 33, "  ", " ", "i", ""},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Navn);
        TNew<TKontokortPosteringStateCO> l = MakeNew<TKontokortPosteringStateCO>();
        l->SeturlOprindelse(QChar(c.Oprindelse));
        // The address is the same in every row, so a bilagSymbol of "" for origin ' ' or a tab
        // shows that the address alone does not make a link.
        l->Seturl(QStringLiteral("https://arkiv/1"));
        l->SetbilagPostering(c.Bilag);
        l->SetarkivKommentar(QString::fromUtf8(c.Kommentar));
        l->SeteFakturaNote(QString::fromUtf8(c.Note));
        EXPECT_EQ(l->bilagSymbol(), QString::fromLatin1(c.Bilagsymbol));
        EXPECT_EQ(l->kommentarSymbol(), QString::fromLatin1(c.Kommentarsymbol));
    }
}

} // namespace PosteringsforslagStateCOTest
