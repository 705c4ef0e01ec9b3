// The supplementary-information client objects and their facade against a canned transport: typed values
// of an item and of a national item, the line's guards, and the two-pass save and delete of a line with
// the user's answers to the server's questions, the server's refusals and a fixed item's consequences.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/FacadeTestFixture.h"
#include "controls/AbstraktGridController.h"
#include "interfaces/supplerendeoplysninger/dk_kov_q27_supplerendeoplysninger_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEmbeddedClass.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/supplerendeoplysninger/businessclasses/LandSupplerendeOplysningStateCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningBatchCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningStateCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningerFacadeCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningerParamStateCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeoplysningerRegistration.h"

namespace SupplerendeOplysningBatchCOTest {

using supplerendeoplysninger::SupplOplNiveau;
using supplerendeoplysninger::SupplOplType;

// A stored item of a property; Id, kind and amount vary.
std::string Oplysning(const std::string &Id, int Type = 8, double Vaerdi = 1234.5, int Reference = 100200, int Gren = 0)
{
    // std::to_string writes a double with six decimals, so 1234.5 becomes 1234.500000, which is
    // still a valid JSON number. The item stands at level 2 and is unlocked; tests that need
    // another level or a lock replace that piece of the text, so its exact spelling matters to
    // them.
    return R"({"id":")" + Id + R"(","boolskOplysning":false,"datoOplysning":0,"datoSlut":0,"datoStart":20250101,)"
        + R"("numeriskOplysning":)" + std::to_string(Vaerdi) + R"(,"oplysningNiv":{"value":2},"oplysningLaast":false,)"
        + R"("oplysningsType":{"value":)" + std::to_string(Type)
        + R"(},"isOplTilgaengelig":true,"periodeSpecifik":true,"produktionsGren":)" + std::to_string(Gren)
        + R"(,"sted":0,"referenceNummer":)" + std::to_string(Reference)
        + R"(,"refGrpNr":0,"sorteringsGruppe":7,"tekst":"Jordkøb","tekstNiv":{"value":2},"tekstLaast":false,)"
          R"("ajourfoertDato":20250702,"ajourfoertInitialer":"ABC","referenceLbnr":0,"billedKode":"FI"})";
}

// An item with an empty id fills the three item places of an answer without consequences. It must
// stand before kIngenKonsekvens, which reads it while the constants are initialised in order.
const std::string kIngen = Oplysning("");

// The code is written into the text as well, so a test can tell from a message box which error was
// shown: 1110031 gives "Tekst 1110031".
std::string Fejl(int Code)
{
    return R"({"cName":"x","objectID":"","propertyName":"","errorCode":)" + std::to_string(Code)
        + R"(,"errorText":"Tekst )" + std::to_string(Code) + R"(","errorTexts":[],"errorOfType":{"value":0}})";
}

// The answers of the consequence check (none), and of one pass with its errors and questions.
const std::string kIngenKonsekvens
    = R"({"returnValue":false,"returnOutparameters":[[0,[]],)" + kIngen + "," + kIngen + "," + kIngen + "]}";
// The first list carries errors and the second questions; an empty argument gives an empty list.
// The parameter Fejl hides the function of that name, so callers build the error text before the
// call.
std::string Pass(const std::string &Fejl = "", const std::string &Spoergsmaal = "")
{
    return R"({"returnOutparameters":[[0,[)" + Fejl + "]],[0,[" + Spoergsmaal + "]]]}";
}

// Answers every box with Svar and keeps the texts.
class TSvar
{
public:
    // The hook captures this, so the object must stay where it is for as long as boxes may be
    // shown.
    explicit TSvar(int Svar)
    {
        SetMessageBoxHook([this, Svar](const TKOVMessageBoxRequest &Request) {
            Tekster.append(Request.Text);
            Titler.append(Request.Caption);
            return Svar;
        });
    }
    // Removes the hook, which would otherwise call into a dead object. It sets none at all and
    // does not bring back an earlier one, so two of these must not overlap; the loops make a new
    // one for each round.
    ~TSvar() { SetMessageBoxHook(nullptr); }

    QStringList Tekster;
    QStringList Titler;
};

class SupplerendeOplysningBatchCOTest : public TFacadeTest<TSupplerendeOplysningerFacadeCO>
{
protected:
    // Registers this module's classes for the facade fixture, which makes the client objects from
    // JSON.
    void RegisterClasses() override { RegisterSupplerendeoplysningerClasses(); }

    // Goes through the state type, so an item starts out as one received from the server and not
    // as a new one.
    TSupplerendeOplysningStateCO *Gemt(const std::string &Json)
    {
        return Stored<TSupplerendeOplysningStateCO, supplerendeoplysninger::TSupplerendeOplysningState>(Json);
    }

    // A line of one stored item, by default "s1", with nothing typed on it.
    TSupplerendeOplysningBatchCO *Linie(const std::string &Json = Oplysning("s1"))
    {
        return Held(TSupplerendeOplysningBatchCO::CreateFraOplysning(Gemt(Json)));
    }

    // The dialog's parameters at property level. A value saved with them is expected to end at
    // that level, and clearing or deletion depends on whether the value stands at it.
    TSupplerendeOplysningerParamStateCO *Param()
    {
        auto *p = New<TSupplerendeOplysningerParamStateCO>();
        p->Setniveau(SupplOplNiveau::EJENDOMS_NIVEAU);
        p->SetsystemNummer(5001);
        return p;
    }

    // The operations sent, and the pass of each save or delete among them.
    std::vector<std::string> Kald() const
    {
        // The first argument of a save or delete is its pass, so it is added to the name, as in
        // "saveSupplerendeOplysning 64". Other operations appear by name alone, which keeps the
        // expected lists short and makes their order part of the check.
        std::vector<std::string> kald;
        for (std::size_t i = 0; i < FExchange.Requests.size(); ++i) {
            std::string op = Member(int(i), "methodName");
            if (op == "saveSupplerendeOplysning" || op == "deleteSupplerendeOplysning")
                op += " " + boost::json::serialize(boost::json::parse(Member(int(i), "args")).as_array().at(0));
            kald.push_back(op);
        }
        return kald;
    }

    // Holds the user's answers from one commit to the next within a test; a case that must start
    // without answers makes its own.
    TOpdateringsTilstand FTilstand;
};

TEST_F(SupplerendeOplysningBatchCOTest, AnItemShowsAndTakesItsValueByItsKind)
{
    // Fejl 0 means the text is accepted, and an empty Vist means that only the edit text is
    // checked. An amount is shown with the thousands point but edited without it: "1.234,5" gives
    // "1.234,50" and "1234,50". With one decimal, "7,25" is rounded to "7,3" in both. A date of
    // five digits is an error on display, while 320125 has the right length and fails on
    // datoOplysning.
    const struct
    {
        const char *Navn;
        int Type;
        QString Tastet;
        int Fejl;
        QString Egenskab;
        QString Vist;
        QString Redigeret;
    } cases[] = {
        {"amount, thousands", 8, QStringLiteral("1.234,5"), 0, {}, QStringLiteral("1.234,50"),
            QStringLiteral("1234,50")},
        {"whole amount", 2, QStringLiteral("-12.500"), 0, {}, QStringLiteral("-12.500"), QStringLiteral("-12500")},
        {"number, one decimal", 9, QStringLiteral("7,25"), 0, {}, QStringLiteral("7,3"), QStringLiteral("7,3")},
        {"letters in an amount", 8, QStringLiteral("12a"), 1110009, QStringLiteral("display"), {}, {}},
        {"yes in slang", 3, QStringLiteral("YeP"), 0, {}, QStringLiteral("Ja"), QStringLiteral("J")},
        {"no in slang", 3, QStringLiteral("NIKS"), 0, {}, QStringLiteral("Nej"), QStringLiteral("N")},
        {"neither", 3, QStringLiteral("måske"), 1110012, QStringLiteral("display"), {}, {}},
        {"year 50 is last century", 4, QStringLiteral("010150"), 0, {}, {}, QStringLiteral("010150")},
        {"year 49 is this century", 4, QStringLiteral("010149"), 0, {}, {}, QStringLiteral("010149")},
        {"date of five digits", 4, QStringLiteral("01015"), 1110013, QStringLiteral("display"), {}, {}},
        {"no such day", 4, QStringLiteral("320125"), 1110013, QStringLiteral("datoOplysning"), {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        // Each case has a fresh item with the value 0, so neither a value nor an error is carried
        // over from the case before.
        TSupplerendeOplysningStateCO *opl = Gemt(Oplysning("s1", c.Type, 0.0));
        // Setting a text that cannot be read does not throw; the error is kept on the item and
        // read through fejl.
        opl->Setdisplay(c.Tastet);
        EXPECT_EQ(opl->fejlramt(), c.Fejl != 0);
        if (c.Fejl) {
            EXPECT_EQ(opl->fejl()->Code(), c.Fejl);
            EXPECT_EQ(opl->fejl()->PropertyName(), c.Egenskab);
            continue;
        }
        if (!c.Vist.isEmpty()) {
            EXPECT_EQ(opl->display(), c.Vist);
        }
        EXPECT_EQ(opl->editString(), c.Redigeret);
    }
    TSupplerendeOplysningStateCO *dato = Gemt(Oplysning("s2", 4));
    // The edit text has only two digits for the year, so the century can be seen only in the date
    // itself: 50 gives 1950 and 49 gives 2049.
    dato->Setdisplay(QStringLiteral("010150"));
    EXPECT_EQ(dato->datoOplysning()->AsInteger(), 19500101);
    dato->Setdisplay(QStringLiteral("010149"));
    EXPECT_EQ(dato->datoOplysning()->AsInteger(), 20490101);
    // The date travels as its yyyymmdd in the 64-bit member.
    EXPECT_EQ(dato->GetState()->datoOplysning(), 20490101);

    TSupplerendeOplysningStateCO *ny = New<TSupplerendeOplysningStateCO>();
    EXPECT_EQ(ny->oplysningNiv(), SupplOplNiveau::IKKE_TILGAENGELIG);
    EXPECT_TRUE(ny->display().isEmpty()) << "an item without a value shows nothing";
}

TEST_F(SupplerendeOplysningBatchCOTest, ANationalItemReadsItsContentByItsKind)
{
    auto *land = New<TLandSupplerendeOplysningStateCO>();
    // With code 3 the content is a date written as one number without a leading zero: 10225 is
    // read from the right as year 25, month 02 and day 1. The other way, "31-12-24" becomes
    // 311224.
    land->SetindholdAflusningsKode(3);
    land->Setindhold(10225);
    EXPECT_EQ(land->indholdOversat(), QStringLiteral("1-2-25"));
    land->SetindholdOversat(QStringLiteral("31-12-24"));
    EXPECT_EQ(land->indhold(), 311224);

    // With code 2 the content is a yes or no, and no is stored as -1. Words after the "nej" do not
    // hinder it.
    land->SetindholdAflusningsKode(2);
    land->SetindholdOversat(QStringLiteral("nej tak"));
    EXPECT_EQ(land->indhold(), -1);
    // Unlike Setdisplay on an ordinary item, this setter throws, and it also marks the object as
    // having an error.
    try {
        land->SetindholdOversat(QStringLiteral("x"));
        ADD_FAILURE() << "a yes/no of x is taken";
    } catch (const EKOVInvalidValue &e) {
        EXPECT_EQ(e.Code, 1110012);
    }
    EXPECT_TRUE(land->fejlramt());
    EXPECT_EQ(land->indhold(), -1) << "a refused text leaves the content";

    // With code 0 and two decimals the content counts hundredths, so "12,34" is stored as 1234.
    land->SetindholdAflusningsKode(0);
    land->SetindholdDecimalKode(2);
    land->SetindholdOversat(QStringLiteral("12,34"));
    EXPECT_EQ(land->indhold(), 1234);
    // The text shown, thousands separator and all, reads back as the same value.
    land->Setindhold(123456);
    EXPECT_EQ(land->indholdOversat(), QStringLiteral("1.234,56"));
    land->SetindholdOversat(land->indholdOversat());
    // The error left by "x" above is gone as well once a valid text has been taken.
    EXPECT_FALSE(land->fejlramt());
    EXPECT_EQ(land->indhold(), 123456);

    // No place and an open end go to the server as its empty integer and -1.
    land->gyldighedTilDato()->SetAsInteger(TLandSupplerendeOplysningStateCO::AabenSlutdato);
    const auto value = land->GetState();
    EXPECT_EQ(value->sted(), TQ27CorbaObject::NullInt);
    EXPECT_EQ(value->gyldighedTilDato(), -1);

    // From the server an open end is 99999999, no place its empty integer, which the object keeps.
    auto *hentet = Stored<TLandSupplerendeOplysningStateCO, supplerendeoplysninger::TLandSupplerendeOplysningState>(
        R"({"id":"n1","gyldighedFraDato":20250101,"gyldighedTilDato":99999999,"sted":0,"produktionsgren":3})");
    // An open end has a different form on each side: 99999999 when it arrives, an empty date in
    // the object, and -1 when it is sent.
    EXPECT_EQ(hentet->gyldighedTilDato()->AsInteger(), 0);
    EXPECT_EQ(hentet->sted(), TQ27CorbaObject::NullInt);
    EXPECT_EQ(hentet->produktionsgren(), 3);
}

TEST_F(SupplerendeOplysningBatchCOTest, ALineGuardsItsItems)
{
    auto *to = Held(TSupplerendeOplysningBatchCO::CreateTom(2));
    // A line of two items refuses the place. This check is needed besides the one below, which
    // compares the message but would pass silently if nothing were thrown.
    EXPECT_ANY_THROW(to->Setsted(3));
    try {
        to->Setsted(3);
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("programfejl, setSted() kaldt i forkert kontekst"));
    }
    auto *fuld = Held(TSupplerendeOplysningBatchCO::CreateTom(12));
    // Items are numbered from 0, so 11 is the last of twelve and 12 is out of range.
    EXPECT_NO_THROW(fuld->singleOplysning(11));
    EXPECT_THROW(fuld->singleOplysning(12), ERangeError);
    // Column names count from 01 and items from 0, so "oplysning12" is item 11. There are twelve
    // columns, and a name beyond them gives -1.
    EXPECT_EQ(TSupplerendeOplysningBatchCO::kolonneIndeks(QStringLiteral("oplysning12")), 11);
    EXPECT_EQ(TSupplerendeOplysningBatchCO::kolonneIndeks(QStringLiteral("oplysning13")), -1);

    TSupplerendeOplysningBatchCO *linie = Linie();
    // The line's key is its item's key with "B" added, so the two never share one.
    EXPECT_EQ(linie->ObjectID(), QStringLiteral("s1B"));
    EXPECT_EQ(linie->datoKode(), QLatin1Char('P'));
    // Typing replaces the item's key "s1" by "s1x" and marks the column as typed; the mark stays
    // until a save succeeds.
    linie->saetOplysning(0, QStringLiteral("99"));
    EXPECT_EQ(linie->singleOplysning(0)->ObjectID(), QStringLiteral("s1x")) << "a typed item is keyed apart";
    EXPECT_EQ(linie->oplysning01(), QStringLiteral("99"));
    EXPECT_TRUE(linie->erIndtastet(QStringLiteral("oplysning01")));
}

// A typed value is checked (0), then saved (64), after the consequence check; no box is shown.
TEST_F(SupplerendeOplysningBatchCOTest, ACleanSaveSendsPassZeroThenSixtyFour)
{
    TSvar svar(KOVMessageBox::IDYES);
    TSupplerendeOplysningBatchCO *linie = Linie();
    linie->saetOplysning(0, QStringLiteral("2.000"));
    // The answers are given in the order of the calls. Each pass is preceded by its own
    // consequence check, so a full save uses four.
    FExchange.Answers = {kIngenKonsekvens, Pass(), kIngenKonsekvens, Pass()};
    linie->commitTilServer(Param(), &FTilstand);
    EXPECT_EQ(Kald(),
        (std::vector<std::string>{"checkOpdateringsKonsekvens", "saveSupplerendeOplysning 0",
            "checkOpdateringsKonsekvens", "saveSupplerendeOplysning 64"}));
    EXPECT_TRUE(svar.Tekster.isEmpty());
    EXPECT_FALSE(linie->erIndtastet(QStringLiteral("oplysning01")));
    EXPECT_EQ(linie->singleOplysning(0)->oplysningNiv(), SupplOplNiveau::EJENDOMS_NIVEAU)
        << "a saved value stands at the dialog's level";
}

TEST_F(SupplerendeOplysningBatchCOTest, TheServersQuestionsAreAskedOnceAndTheAnswerDecides)
{
    // Both cases get the same question from pass 0. Yes is recorded under one flag and the second
    // pass follows; No is recorded under another, nothing more is sent, and the commit returns
    // without an exception.
    const struct
    {
        const char *Navn;
        int Svar;
        std::vector<std::string> Kald;
        const char *Flag;
    } cases[] = {
        {"yes carries out", KOVMessageBox::IDYES,
            {"checkOpdateringsKonsekvens", "saveSupplerendeOplysning 0", "checkOpdateringsKonsekvens",
                "saveSupplerendeOplysning 64"},
            "SoOtSpørgsmålOK"},
        {"no saves nothing", KOVMessageBox::IDNO, {"checkOpdateringsKonsekvens", "saveSupplerendeOplysning 0"},
            "SoOtSpørgsmålIkkeOK"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        TSvar svar(c.Svar);
        FExchange.Requests.clear();
        // Each case needs its own state, or the Yes of the first would already answer the question
        // in the second.
        TOpdateringsTilstand tilstand;
        TSupplerendeOplysningBatchCO *linie = Linie(Oplysning(std::string("s") + c.Navn));
        linie->saetOplysning(0, QStringLiteral("5"));
        // The carrying-out pass repeats the questions; the accepted ones no longer stop it.
        FExchange.Answers = {kIngenKonsekvens, Pass("", Fejl(1110031)), kIngenKonsekvens, Pass("", Fejl(1110031))};
        EXPECT_NO_THROW(linie->commitTilServer(Param(), &tilstand));
        EXPECT_EQ(Kald(), c.Kald);
        // One box, although in the Yes case the server puts the question in both passes. The check
        // must stop the test on failure, since the first text is read next.
        ASSERT_EQ(svar.Tekster.size(), 1);
        EXPECT_EQ(svar.Tekster[0], QStringLiteral("Tekst 1110031\r\n"));
        EXPECT_EQ(svar.Titler[0], QStringLiteral("Bekræft"));
        EXPECT_TRUE(tilstand.ErJa(QString::fromUtf8(c.Flag)));
        EXPECT_EQ(linie->erIndtastet(QStringLiteral("oplysning01")), c.Svar != KOVMessageBox::IDYES)
            << "a No keeps the typed value on the line";
    }
}

TEST_F(SupplerendeOplysningBatchCOTest, ARefusalEndsOnTheLineInTheColumnAndKeepsIt)
{
    // The hook would answer yes, so it is the error and not the user that stops the save here.
    TSvar svar(KOVMessageBox::IDYES);
    // The value is typed on the second of two items, so the test can tell whether the error lands
    // in that item's column, "oplysning02", and not simply in the first.
    auto *linie = Held(TSupplerendeOplysningBatchCO::CreateFraListe(
        {Gemt(Oplysning("s1")), Gemt(Oplysning("s2", 8, 1.0, 100200, 0))}));
    linie->saetOplysning(1, QStringLiteral("7"));
    // Pass 0 brings an error and a question together; the error wins, and the commit fails with
    // its code before a second pass.
    FExchange.Answers = {kIngenKonsekvens, Pass(Fejl(1110030), Fejl(1110031))};
    EXPECT_EQ(facadetest::SaveErrorCode([&] { linie->commitTilServer(Param(), &FTilstand); }), 1110030);
    ASSERT_NE(linie->Error(), nullptr);
    EXPECT_EQ(linie->Error()->PropertyName(), QStringLiteral("oplysning02"));
    EXPECT_EQ(Kald(), (std::vector<std::string>{"checkOpdateringsKonsekvens", "saveSupplerendeOplysning 0"}));
    EXPECT_TRUE(svar.Tekster.isEmpty()) << "with an error no question is asked";
    // The template index counts from 0, so 1 is the column "oplysning02"; the refused value is
    // still there to be corrected.
    EXPECT_EQ(linie->oplysningNr<1>(), QStringLiteral("7"));

    // A text that did not convert stops the line before anything is sent.
    FExchange.Requests.clear();
    // The conversion error arises while typing but is raised only by the commit. The other item
    // still has its typed 7, and that is not sent either.
    linie->saetOplysning(0, QStringLiteral("tolv"));
    EXPECT_EQ(facadetest::SaveErrorCode([&] { linie->commitTilServer(Param(), &FTilstand); }), 1110009);
    EXPECT_TRUE(FExchange.Requests.empty());
}

// A new line fetches the server's item for its reference number first and saves the typed value on it.
TEST_F(SupplerendeOplysningBatchCOTest, ANewLineTakesTheServersItemOrFails)
{
    std::string laast = Oplysning("s5");
    // The count 22 is the length of the text searched for, so the two must change together. If
    // Oplysning no longer wrote that text, find would return npos and replace would throw.
    laast.replace(laast.find(R"("oplysningLaast":false)"), 22, R"("oplysningLaast":true)");
    // The server's item is fetched in every case, and the checks come afterwards: a locked item is
    // refused on the reference number, a missing value on its column, and neither gets as far as
    // the consequence check. A Fejl of -1 means that the commit raised no error.
    const struct
    {
        const char *Navn;
        QString Tastet;
        std::string Hentet;
        int Fejl;
        const char *Egenskab;
        std::vector<std::string> Kald;
    } cases[] = {
        {"saved", QStringLiteral("5"), Oplysning("s3"), -1, "",
            {"hentSupplerendeOplysning", "checkOpdateringsKonsekvens", "saveSupplerendeOplysning 0",
                "checkOpdateringsKonsekvens", "saveSupplerendeOplysning 64"}},
        {"locked on the server", QStringLiteral("5"), laast, 1110025, "referenceNummer", {"hentSupplerendeOplysning"}},
        {"without a value", QString(), Oplysning("s4"), 1110015, "oplysning01", {"hentSupplerendeOplysning"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        FExchange.Requests.clear();
        auto *linie = Held(TSupplerendeOplysningBatchCO::CreateTom(1));
        EXPECT_TRUE(linie->erNy());
        // On a new line the text cannot be edited; the item is chosen by its reference number.
        EXPECT_FALSE(linie->maaRedigeres(QStringLiteral("tekst")));
        linie->SetreferenceNummer(100200);
        linie->Setoplysning01(c.Tastet);
        // Five answers are laid out for every case, though the refused ones use only the first;
        // the list is set afresh in each round.
        FExchange.Answers = {R"({"returnValue":)" + c.Hentet + "}", kIngenKonsekvens, Pass(), kIngenKonsekvens, Pass()};
        EXPECT_EQ(facadetest::SaveErrorCode([&] { linie->commitTilServer(Param(), &FTilstand); }), c.Fejl);
        EXPECT_EQ(Kald(), c.Kald);
        if (c.Fejl > 0) {
            ASSERT_NE(linie->Error(), nullptr);
            EXPECT_EQ(linie->Error()->PropertyName(), QString::fromLatin1(c.Egenskab));
        } else {
            // The fetched item "s3" has taken the place of the empty one, and the typed value has
            // turned its key into "s3x".
            EXPECT_EQ(linie->singleOplysning(0)->ObjectID(), QStringLiteral("s3x"));
            EXPECT_FALSE(linie->erNy());
        }
    }
}

TEST_F(SupplerendeOplysningBatchCOTest, AFixedItemsConsequencesGoToTheUserUnlessAccepted)
{
    TSupplerendeOplysningBatchCO *linie = Linie();
    linie->saetOplysning(0, QStringLiteral("3"));
    // A returnValue of true announces consequences, and the three items after the empty error list
    // are the item before, the new one and the one after, in that order.
    FExchange.Answers = {R"({"returnValue":true,"returnOutparameters":[[0,[]],)" + Oplysning("f0") + ","
        + Oplysning("f1") + "," + Oplysning("f2") + "]}"};
    try {
        linie->commitTilServer(Param(), &FTilstand);
        ADD_FAILURE() << "the consequences were not raised";
    } catch (const ESORetFastOplysningKonsekvens &e) {
        // Stops the test if one of the three is missing, as their ids are read next.
        ASSERT_TRUE(e.Foer() && e.Ny() && e.Efter());
        EXPECT_EQ(e.Foer()->ObjectID(), QStringLiteral("f0"));
        EXPECT_EQ(e.Efter()->ObjectID(), QStringLiteral("f2"));
        EXPECT_FALSE(e.Sletning());
    }
    // The exception leaves the commit before pass 0, so nothing has been saved when the user is
    // asked.
    EXPECT_EQ(Kald(), std::vector<std::string>{"checkOpdateringsKonsekvens"});

    FExchange.Requests.clear();
    // With this flag set the consequence check is not sent at all, so two answers are enough. The
    // value typed before the exception is still on the line and is saved without being typed
    // again.
    FTilstand.SaetJa(QStringLiteral("SoOtRetFastOplysningOK"));
    FExchange.Answers = {Pass(), Pass()};
    linie->commitTilServer(Param(), &FTilstand);
    EXPECT_EQ(Kald(), (std::vector<std::string>{"saveSupplerendeOplysning 0", "saveSupplerendeOplysning 64"}));
}

TEST_F(SupplerendeOplysningBatchCOTest, ADeletionOfTheLevelsOwnValueGoesInTwoPasses)
{
    // One object counts the boxes of both deletions, so the single text at the end also shows that
    // the first deletion asked nothing.
    TSvar svar(KOVMessageBox::IDOK);
    TSupplerendeOplysningBatchCO *linie = Linie();
    FExchange.Answers = {kIngenKonsekvens, Pass(), kIngenKonsekvens, Pass()};
    // Works in the same two passes as a save, 0 and then 64, each after its own check, but with
    // the deletion's operations.
    linie->sletOgCommit(Param(), &FTilstand);
    EXPECT_EQ(Kald(),
        (std::vector<std::string>{"checkSletningsKonsekvens", "deleteSupplerendeOplysning 0",
            "checkSletningsKonsekvens", "deleteSupplerendeOplysning 64"}));
    // The line keeps its item; only the value is gone, which the level shows.
    EXPECT_EQ(linie->singleOplysning(0)->oplysningNiv(), SupplOplNiveau::IKKE_TILGAENGELIG);

    // A refused deletion is shown and leaves the value.
    TSupplerendeOplysningBatchCO *anden = Linie(Oplysning("s9"));
    FExchange.Requests.clear();
    FExchange.Answers = {kIngenKonsekvens, Pass(Fejl(1110032))};
    // Unlike a refused save, a refused deletion does not throw: the error goes into a box, the
    // second pass is left out, and the item remains available.
    EXPECT_NO_THROW(anden->sletOgCommit(Param(), &FTilstand));
    EXPECT_EQ(Kald(), (std::vector<std::string>{"checkSletningsKonsekvens", "deleteSupplerendeOplysning 0"}));
    ASSERT_EQ(svar.Tekster.size(), 1);
    EXPECT_TRUE(anden->singleOplysning(0)->isOplTilgaengelig());
}

// Clearing a district's value by an empty text is ignored; the district's own dialog marks it for deletion.
TEST_F(SupplerendeOplysningBatchCOTest, OnlyTheValuesOwnLevelClearsIt)
{
    std::string json = Oplysning("k1");
    // Moves the item from level 2 to level 1, the district's. The count 26 is the length of the
    // text being replaced and must follow it.
    json.replace(json.find(R"("oplysningNiv":{"value":2})"), 26, R"("oplysningNiv":{"value":1})");
    TSupplerendeOplysningBatchCO *linie = Linie(json);
    // Blanks count as an empty text, and at this point the line knows nothing of a district
    // dialog, so the value is not marked.
    linie->saetOplysning(0, QStringLiteral("  "));
    EXPECT_FALSE(linie->erSlettet(QStringLiteral("oplysning01")));
    TSupplerendeOplysningerParamStateCO *kreds = Param();
    // Now the dialog's level is the value's own, so the mark is set and the column shows nothing;
    // markerTilSletning itself takes no part in a save.
    kreds->Setniveau(SupplOplNiveau::KREDS_NIVEAU);
    linie->markerTilSletning(kreds);
    EXPECT_TRUE(linie->erSlettet(QStringLiteral("oplysning01")));
    EXPECT_TRUE(linie->oplysning01().isEmpty());
}

TEST_F(SupplerendeOplysningBatchCOTest, AListDropsTheServersRepeatsOfOneItem)
{
    // "a" and "b" differ only in their id and count as one item, of which the first is kept. "c"
    // has another reference number, and "d" shares the number but has production branch 4, so both
    // stay.
    FExchange.Answers
        = {R"({"returnValue":[0,[)" + Oplysning("a") + "," + Oplysning("b") + "," + Oplysning("c", 8, 1.0, 100201) + ","
            + Oplysning("d", 8, 1.0, 100200, 4) + R"(]],"returnOutparameters":[[0,[]]]})"};
    // The list call can set this pointer; an empty error list from the server must leave it null.
    TMultiError *fejl = nullptr;
    TKOVObjectList *list = HeldList(FFacade->listSupplerendeOplysninger(Param(), fejl));
    QStringList ids;
    for (int i = 0; i < list->Count(); ++i)
        ids.append(list->Objects(i)->ObjectID());
    EXPECT_EQ(ids, (QStringList{QStringLiteral("a"), QStringLiteral("c"), QStringLiteral("d")}));
    EXPECT_EQ(fejl, nullptr);
}

} // namespace SupplerendeOplysningBatchCOTest
