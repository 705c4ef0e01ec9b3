// The note client objects and the notes facade against a canned transport: a new note and its five lines,
// the join of the lines and the split of the text, the account as its pair, the search object, the saves
// with and without questions, the reads that an answer without the note fails, deletion, the list that
// refreshes a shown note in place, the failures on the note, a screen's read of a note sent once more after the
// reconnect while a save beside it is not, and the start-up registrations.

#include <string>
#include <vector>

#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "client/FacadeTestFixture.h"
#include "client/TabtGemtTestUtil.h"
#include "controls/Q27Form.h"
#include "controls/Q27KontoNr.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "interfaces/notater/dk_kov_q27_notater_co.h"
#include "kovtools/KOVAssociationBroker.h"
#include "kovtools/KOVClass.h"
#include "kovtools/KOVDate.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerExceptions.h"
#include "modules/notater/businessclasses/NotatKaldParametre.h"
#include "modules/notater/businessclasses/NotatStateCO.h"
#include "modules/notater/businessclasses/NotatTekstLinie.h"
#include "modules/notater/businessclasses/NotaterFacadeCO.h"
#include "modules/notater/businessclasses/NotaterRegistration.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseRegistration.h"
#include "modules/opgoerelseadmin/businessclasses/OpgoerelseadminRegistration.h"

namespace NotaterFacadeCOTest {

using notater::Handlinger;

const QString kCrLf = QStringLiteral("\r\n");

// A stored note as the server answers it; Id, Tekst and the account's pair vary.
std::string NotatJson(
    const std::string &Id, const std::string &Tekst, int Grund = 1010, int Underkonto = 0, int AcceptDato = 20250115)
{
    // Id and Tekst are put into the JSON as they are, so a caller must escape them first. A line
    // break is written "\\r\\n" in the C++ source, which gives \r\n in the JSON and a real CR LF
    // once parsed. Grund and Underkonto may be negative to build a pair that is no account.
    return R"({"id":")" + Id + R"(","moreTekst":false,"notatGyldighed":{"value":1},"kontoTekst":"Salg af korn",)"
        + R"("systemNummer":5001,"notatkontoGrundkonto":)" + std::to_string(Grund) + R"(,"notatkontoSpecifikation":)"
        + std::to_string(Underkonto)
        + R"(,"loebeNr":2,"notatPeriodefra":20250101,"notatPeriodetil":20251231,"gyldighedsomraadeKasse":true,)"
          R"("gyldighedsomraadeOpgoerelse":true,"gyldighedsomraadeFaerdiggoerelse":false,)"
          R"("gyldighedsomraadeAflevering":false,"regnskabstypeNotat":{"value":0},"status":"A","acceptDato":)"
        + std::to_string(AcceptDato)
        + R"(,"acceptIni":"DEMO","ajourfoertDato":20250116,"ajourfoertInitialer":"DEMO","notatTekst":")" + Tekst
        + R"("})";
}

// Builds the answer to a save: the note as return value and, as the out parameter with index 0,
// the list of questions. With the default Fejl the list is empty, [[0,[]]], and the save counts as
// gone through.
std::string GemSvar(const std::string &Notat, const std::string &Fejl = "")
{
    return R"({"returnValue":)" + Notat + R"(,"returnOutparameters":[[0,[)" + Fejl + "]]]}";
}

const std::string kAdvarsel = R"({"cName":"dk.kov.q27.notater.server.NotatState","objectID":"","propertyName":"",)"
                              R"("errorCode":1120009,"errorText":"Der findes allerede et gyldigt notat",)"
                              R"("errorTexts":[],"errorOfType":{"value":0}})";

// Reads the line objects, not notatTekst. The two can differ after a save or a withdrawal, and the
// tests below depend on seeing them apart.
QStringList Linier(TNotatStateCO *Notat)
{
    QStringList linier;
    const TKOVObjectList *tekster = Notat->tekster();
    for (int i = 0; i < tekster->Count(); ++i)
        linier.append(static_cast<TNotatTekstLinieCO *>(tekster->Objects(i))->tekst());
    return linier;
}

// QStringList::value gives an empty string past the end, so {"a", "", "b"} also clears lines four
// and five. Texts beyond the number of line objects are dropped; the function adds no lines.
void SaetLinier(TNotatStateCO *Notat, const QStringList &Tekster)
{
    const TKOVObjectList *tekster = Notat->tekster();
    for (int i = 0; i < tekster->Count(); ++i)
        static_cast<TNotatTekstLinieCO *>(tekster->Objects(i))->Settekst(Tekster.value(i));
}

class NotaterFacadeCOTest : public TFacadeTest<TNotaterFacadeCO>
{
protected:
    // The notes module is not enough: PrepareSystem builds a member object from the hovedmodul
    // classes, and the registration test looks up classes of opgoerelse and opgoerelseadmin.
    void RegisterClasses() override
    {
        RegisterHovedmodulClasses();
        RegisterOpgoerelseClasses();
        RegisterOpgoerelseadminClasses();
        RegisterNotaterClasses();
    }
    // A new note takes its system number from the chosen member and cannot be made without one, so
    // member 5001 must be in place before a test calls New for a note.
    void PrepareSystem() override
    {
        const auto value = statecotests::FromJson<hovedmodul::TMedlemsoplysningerState>(
            R"({"id":"m1","systemNummer":5001,"kredsNummer":4})");
        FSystem->SetaktueltMedlem(TQ27CorbaFacade::GetObjectFromState<TMedlemsoplysningerStateCO>(value->id(), value));
    }

    TNotatStateCO *Gemt(const std::string &Json) { return Stored<TNotatStateCO, notater::TNotatState>(Json); }

    // The call parameters of the statement's picture "FI" on the last day of the year.
    TNotatKaldParametreCO *Parametre()
    {
        auto *p = New<TNotatKaldParametreCO>();
        p->SetbilledUndertype(QStringLiteral("FI"));
        p->Setopgavetype(generel::Opgavetyper::OPGOERELSE);
        p->visDato()->SetAsInteger(20251231);
        return p;
    }

    // Returns the address of the caller's date, so that a date can be set and passed in one
    // expression. D must outlive the call, and a second use changes the same object.
    static TKOVDate *Dato(TKOVDate &D, int Value)
    {
        D.SetAsInteger(Value);
        return &D;
    }

    // The note's text as the last request sent it.
    std::string SendtTekst() const
    {
        // Parsing undoes the JSON escapes, so the result holds real CR LF pairs and can be
        // compared with an ordinary string. It presumes that the note is the first argument, and
        // it throws if there is no notatTekst.
        return std::string(boost::json::parse(Arg(0)).as_object().at("notatTekst").as_string().c_str());
    }
};

TEST_F(NotaterFacadeCOTest, ANewNoteHasFiveEmptyLinesAndTheMembersSystemNumber)
{
    TNotatStateCO *notat = New<TNotatStateCO>();
    EXPECT_TRUE(notat->ObjectID().startsWith(QStringLiteral("[NEW]")));
    EXPECT_EQ(Linier(notat), QStringList(5, QString()));
    EXPECT_TRUE(notat->notatTekst().isEmpty());
    EXPECT_EQ(notat->notatGyldighed(), notater::NotatGyldigheder::DENNE_PERIODE);
    EXPECT_EQ(notat->regnskabstypeNotat(), notater::Regnskabstyper::FAELLES);
    EXPECT_EQ(notat->systemNummer(), 5001);
    EXPECT_EQ(notat->status(), QChar());
    EXPECT_TRUE(notat->kontonummer()->IsEmpty());

    // This has to come last in the test, because no further note can be made once the member is
    // gone.
    FSystem->SetaktueltMedlem(nullptr);
    EXPECT_ANY_THROW(New<TNotatStateCO>()) << "a note belongs to the chosen property";
}

TEST_F(NotaterFacadeCOTest, LinesJoinWithoutTrailingEmptyOnesAndTextSplitsOnlyAtCrLf)
{
    // A line of spaces counts as empty at the end, so "a", "  " joins to "a". Empty lines before
    // the last one with text are kept, or the text would move up: "", "x" becomes a separator
    // followed by "x".
    const struct
    {
        const char *Navn;
        QStringList Linier;
        QString Tekst;
    } joins[] = {
        {"gap kept", {"a", "", "b", "", ""}, "a\r\n\r\nb"},
        {"blank tail dropped", {"a", "  ", "", "", ""}, "a"},
        {"all empty", {"", "", "", "", ""}, ""},
        {"leading empty kept", {"", "x", "", "", ""}, "\r\nx"},
    };
    for (const auto &c : joins) {
        SCOPED_TRACE(c.Navn);
        EXPECT_EQ(TNotatStateCO::JoinLines(c.Linier), c.Tekst);
    }

    const QString syv = QStringLiteral("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7");
    // Uaendret tells whether splitting and joining gives the same text back. It is false for
    // "x\r\n": the split gives "x" and an empty line, and the join drops the empty tail and
    // returns "x".
    const struct
    {
        const char *Navn;
        QString Tekst;
        QStringList Linier;
        bool Uaendret;
    } splits[] = {
        {"two lines", "x\r\ny", {"x", "y", "", "", ""}, true},
        {"final separator", "x\r\n", {"x", "", "", "", ""}, false},
        {"empty", "", {"", "", "", "", ""}, true},
        // A lone carriage return is part of its line, the character after it too.
        {"lone carriage return", "a\rb\r\nc", {"a\rb", "c", "", "", ""}, true},
        {"seven lines", syv, {"1", "2", "3", "4", "5\r\n6\r\n7"}, true},
    };
    for (const auto &c : splits) {
        SCOPED_TRACE(c.Navn);
        // A split gives five entries whatever the text. With seven lines the fifth entry takes the
        // rest, separators included, as "5\r\n6\r\n7", so nothing is lost when the lines are
        // joined again.
        EXPECT_EQ(TNotatStateCO::SplitText(c.Tekst), c.Linier);
        EXPECT_EQ(TNotatStateCO::JoinLines(c.Linier) == c.Tekst, c.Uaendret);
    }
}

TEST_F(NotaterFacadeCOTest, TheAccountGoesAsItsPairAndAPairWithANegativePartIsNoAccount)
{
    TNotatStateCO *notat = New<TNotatStateCO>();
    // Setting the two parts directly has no effect on what is sent. The account object is still
    // empty, so GetState overwrites 1010 and 5 with -1 and -1.
    notat->SetnotatkontoGrundkonto(1010);
    notat->SetnotatkontoSpecifikation(5);
    auto sendt = notat->GetState();
    EXPECT_EQ(sendt->notatkontoGrundkonto(), -1) << "the account number overrides the two parts";
    EXPECT_EQ(sendt->notatkontoSpecifikation(), -1);
    TQ27KontoNr konto;
    konto.SetKonto(2010, 5);
    notat->Setkontonummer(&konto);
    sendt = notat->GetState();
    EXPECT_EQ(sendt->notatkontoGrundkonto(), 2010);
    EXPECT_EQ(sendt->notatkontoSpecifikation(), 5);

    // The account number is the main account times 100 plus the sub-account: 1010 and 5 give
    // 101005. One negative part is enough to give -1, the empty account, whereas 0 and 0 give
    // account 0, which is not the same as empty.
    const struct
    {
        int Grund;
        int Underkonto;
        int Konto;
    } loads[]
        = {{1010, 5, 101005}, {-1, -1, -1}, {1010, -1, -1}, {-1, 5, -1}, {-2147483647, -2147483647, -1}, {0, 0, 0}};
    int n = 0;
    for (const auto &c : loads) {
        SCOPED_TRACE(std::to_string(c.Grund) + " " + std::to_string(c.Underkonto));
        // Each case has an id of its own, k1, k2 and so on, so that it loads a separate note
        // instead of refreshing the one from the case before.
        TNotatStateCO *gemt = Gemt(NotatJson("k" + std::to_string(++n), "x", c.Grund, c.Underkonto));
        ASSERT_NE(gemt, nullptr);
        EXPECT_EQ(gemt->kontonummer()->AsInteger(), c.Konto);
    }
}

TEST_F(NotaterFacadeCOTest, AValueWithoutIdChangesNothingAndAssignLeavesTheAccount)
{
    TNotatStateCO *notat = Gemt(NotatJson("17", "Gammel"));
    // The value differs from the loaded note in text and main account, so either would show if it
    // were taken over. The empty id itself does take effect, while the account stays 1010 * 100 +
    // 0 = 101000.
    notat->SetState(statecotests::FromJson<notater::TNotatState>(NotatJson("", "Ny", 2010)));
    notat->LoadObject();
    EXPECT_TRUE(notat->ObjectID().isEmpty());
    EXPECT_EQ(notat->notatTekst(), QStringLiteral("Gammel"));
    EXPECT_EQ(notat->kontonummer()->AsInteger(), 101000);

    TNotatStateCO *kopi = New<TNotatStateCO>();
    kopi->Assign(Gemt(NotatJson("18", "Kopieret", 6010)));
    EXPECT_EQ(kopi->notatTekst(), QStringLiteral("Kopieret"));
    EXPECT_EQ(kopi->notatkontoGrundkonto(), 6010);
    // Assign brings over the part 6010 but not the account object, and it is the account object
    // that decides which pair GetState sends. A caller that wants the account in the copy must set
    // it separately.
    EXPECT_TRUE(kopi->kontonummer()->IsEmpty());
}

TEST_F(NotaterFacadeCOTest, ANewSearchSendsItsZeroValues)
{
    auto *soeg = New<TNotatSoegeParamStateCO>();
    EXPECT_EQ(statecotests::Json(soeg->GetState()),
        R"({"id":")" + soeg->ObjectID().toStdString()
            + R"(","systemNummer":0,"visDato":0,"billedUndertype":"","opgavetype":{"value":0},)"
              R"("soegekriterie":{"value":0}})");
}

TEST_F(NotaterFacadeCOTest, SavingANewNoteSendsItsLinesAndTakesTheServersIdInPlace)
{
    TNotatStateCO *notat = New<TNotatStateCO>();
    const QString nyId = notat->ObjectID();
    SaetLinier(notat, {"a", "", "b"});
    // The server's text differs from the typed lines on purpose, so the checks below can tell
    // which of the two each member holds after the save.
    FExchange.Answers = {GemSvar(NotatJson("31", "fra serveren"))};
    FFacade->gemNotat(Handlinger::GEM, Parametre(), notat);

    EXPECT_EQ(Operation(), "gemNotat");
    // rfind with start position 0 tests whether the text begins with the pattern. The note goes
    // out under its temporary id, by which it is known as new.
    EXPECT_EQ(Args().rfind(R"([{"id":"[NEW])", 0), 0u) << Args();
    EXPECT_EQ(SendtTekst(), "a\r\n\r\nb");
    EXPECT_NE(Args().find(R"("status":"\u0000")"), std::string::npos) << Args();
    // The search from the end finds where the note closes and the date follows. After it come the
    // picture "FI", OPGOERELSE as 1, GEM as 0 and a null value. If the date did not follow the
    // note, substr would throw.
    EXPECT_EQ(Args().substr(Args().rfind("},20251231")), R"(},20251231,"FI",{"value":1},{"value":0},{"value":null}])");
    EXPECT_EQ(notat->ObjectID(), QStringLiteral("31"));
    EXPECT_TRUE(notat->Stored());
    EXPECT_EQ(notat->Error(), nullptr);
    EXPECT_EQ(notat->notatTekst(), QStringLiteral("fra serveren"));
    EXPECT_EQ(Linier(notat), QStringList({"a", "", "b", "", ""})) << "the lines keep what the user typed";
    // The object has moved from the temporary id to 31 rather than being entered under both, so a
    // lookup by the old id finds nothing.
    EXPECT_EQ(TKOVCorbaObject::Find(TNotatStateCO::StaticClass(), nyId), nullptr);
    TKOVForretningsKlasse *fundet = TKOVCorbaObject::Find(TNotatStateCO::StaticClass(), QStringLiteral("31"));
    EXPECT_EQ(fundet, notat);
    // The object returned by Find is given back with Free once it has been compared. The lookups
    // that are expected to give null have nothing to give back.
    TKOVForretningsKlasse::Free(fundet);
}

TEST_F(NotaterFacadeCOTest, QuestionsLeaveTheNoteAsItWasForTheConfirmedRepeat)
{
    // Beside the questions a server may answer a note without id or the note as it came.
    for (const std::string &svar : {NotatJson("", "x"), NotatJson("[NEW]999", "x")}) {
        SCOPED_TRACE(svar);
        TNotatStateCO *notat = New<TNotatStateCO>();
        // The temporary id is kept for comparison, because the second answer carries another one,
        // "[NEW]999", which must not be taken over.
        const QString nyId = notat->ObjectID();
        SaetLinier(notat, {"Ny tekst"});
        FExchange.Answers = {GemSvar(svar, kAdvarsel)};
        // A warning ends the call as a failure even though the answer holds a note. What the user
        // has to answer is left on the note as its error.
        EXPECT_EQ(facadetest::SaveErrorCode([&] { FFacade->gemNotat(Handlinger::GEM, Parametre(), notat); }), -1);
        EXPECT_TRUE(notat->IsLive());
        EXPECT_EQ(notat->ObjectID(), nyId);
        EXPECT_FALSE(notat->Stored());
        // Error can hold other kinds of error, so the cast is a checked one, and the pointer is
        // tested before its questions are read.
        auto *fejl = dynamic_cast<TMultiError *>(notat->Error());
        ASSERT_NE(fejl, nullptr);
        ASSERT_EQ(fejl->Count(), 1);
        EXPECT_EQ(fejl->GetError(0)->Code(), 1120009);
        EXPECT_TRUE(fejl->AsQuestions());

        FExchange.Answers = {GemSvar(NotatJson("21", "Ny tekst"))};
        // The repeat uses the same note object with GEM_BEKRAEFTET, which travels as 1 in the
        // fifth argument. The typed lines must have survived the first attempt, since they are
        // what is sent again.
        FFacade->gemNotat(Handlinger::GEM_BEKRAEFTET, Parametre(), notat);
        EXPECT_EQ(Arg(4), R"({"value":1})");
        EXPECT_EQ(SendtTekst(), "Ny tekst");
        EXPECT_EQ(notat->ObjectID(), QStringLiteral("21"));
        EXPECT_EQ(notat->Error(), nullptr) << "the repeat went through";
        FFacade->sletNotat(notat);
        // Both rounds store their note as 21, so the first must be gone before the second starts.
        // It is taken out of FHeld before Free, or the fixture would go on holding a pointer to a
        // note already given back.
        FHeld.removeOne(notat);
        notat->Free();
    }
}

TEST_F(NotaterFacadeCOTest, AnAnswerWithoutTheNoteFailsTheCallAndKeepsTheNote)
{
    TNotatStateCO *ny = New<TNotatStateCO>();
    // The answer has an empty list of questions but no returnValue. That must not pass as a
    // successful save, because the new note would have no server id to take.
    FExchange.Answers = {R"({"returnOutparameters":[[0,[]]]})"};
    EXPECT_EQ(facadetest::SaveErrorCode([&] { FFacade->gemNotat(Handlinger::GEM, Parametre(), ny); }),
        TQ27CorbaFacade::ErrUnknownServerError);
    EXPECT_TRUE(ny->IsLive());
    EXPECT_FALSE(ny->Stored());

    TNotatStateCO *notat = Gemt(NotatJson("17", "Gemt"));
    TKOVDate dato;
    // No note at all, and a note without id.
    for (const std::string &svar : {std::string("{}"), cannedexchange::Value(NotatJson("", "Tom", 2010, 0, 0))}) {
        SCOPED_TRACE(svar);
        FExchange.Answers = {svar};
        EXPECT_ANY_THROW(FFacade->findNotat(notat, generel::Opgavetyper::OPGOERELSE, Dato(dato, 20251231)));
        // The answer is laid out again, since both the fetch and the withdrawal must meet it.
        FExchange.Answers = {svar};
        EXPECT_EQ(facadetest::SaveErrorCode([&] {
            FFacade->ophaevAccepterNotat(notat, generel::Opgavetyper::OPGOERELSE, Dato(dato, 20251231));
        }),
            TQ27CorbaFacade::ErrUnknownServerError);
        EXPECT_EQ(notat->ObjectID(), QStringLiteral("17"));
        EXPECT_EQ(notat->notatTekst(), QStringLiteral("Gemt"));
        // The acceptance date is still 20250115: a withdrawal that failed must not look as if it
        // had been carried out.
        EXPECT_EQ(notat->acceptDato()->AsInteger(), 20250115);
    }
}

TEST_F(NotaterFacadeCOTest, FetchRebuildsTheLinesAndWithdrawalRefreshesTheNote)
{
    TNotatStateCO *notat = Gemt(NotatJson("17", "en\\r\\nto"));
    // The two lines are checked first, so that the three lines after the fetch can only come from
    // the new text.
    ASSERT_EQ(Linier(notat), QStringList({"en", "to", "", "", ""}));
    TKOVDate dato;
    FExchange.Answers = {cannedexchange::Value(NotatJson("17", "tre\\r\\nfire\\r\\nfem"))};
    FFacade->findNotat(notat, generel::Opgavetyper::KASSEREGISTRERING, Dato(dato, 20250301));
    EXPECT_EQ(Operation(), "findNotat");
    EXPECT_EQ(Args(), R"(["17",20250301,{"value":0}])");
    EXPECT_EQ(Linier(notat), QStringList({"tre", "fire", "fem", "", ""}));

    // The last argument sets acceptDato to 0, which the note shows as an empty date. The text
    // changes as well, to show that a withdrawal updates notatTekst but leaves the line objects
    // with what they held.
    FExchange.Answers = {cannedexchange::Value(NotatJson("17", "andet", 1010, 0, 0))};
    FFacade->ophaevAccepterNotat(notat, generel::Opgavetyper::OPGOERELSE, Dato(dato, 20250302));
    EXPECT_EQ(Operation(), "ophaevAccepterNotat");
    EXPECT_EQ(Args(), R"(["17",20250302,{"value":1}])");
    EXPECT_TRUE(notat->acceptDato()->IsEmpty());
    EXPECT_EQ(notat->notatTekst(), QStringLiteral("andet"));
    EXPECT_EQ(Linier(notat), QStringList({"tre", "fire", "fem", "", ""})) << "not rebuilt";
}

TEST_F(NotaterFacadeCOTest, DeletionCallsTheServerOnlyForAStoredNote)
{
    TNotatStateCO *ny = New<TNotatStateCO>();
    const QString nyId = ny->ObjectID();
    // A new note is unknown to the server, so it is only removed locally. Afterwards it can no
    // longer be found by its temporary id, just like a stored note after the server's answer.
    FFacade->sletNotat(ny);
    EXPECT_TRUE(FExchange.Requests.empty());
    EXPECT_EQ(TKOVCorbaObject::Find(TNotatStateCO::StaticClass(), nyId), nullptr);

    TNotatStateCO *notat = Gemt(NotatJson("17", "x"));
    FExchange.Answers = {R"({"returnValue":null})"};
    FFacade->sletNotat(notat);
    EXPECT_EQ(Operation(), "sletNotat");
    EXPECT_EQ(Args(), R"(["17"])");
    EXPECT_EQ(TKOVCorbaObject::Find(TNotatStateCO::StaticClass(), QStringLiteral("17")), nullptr);
}

TEST_F(NotaterFacadeCOTest, AListRefreshesAShownNoteInPlaceAndGivesEveryNoteItsLines)
{
    TNotatStateCO *vist = Gemt(NotatJson("17", "gammel"));
    auto *soeg = New<TNotatSoegeParamStateCO>();
    soeg->SetsystemNummer(5001);
    soeg->Setsoegekriterie(notater::SoegeKriterier::ALLE);
    // The note already shown comes second, so the list must keep the server's order and not put
    // known objects first.
    FExchange.Answers = {cannedexchange::List(NotatJson("18", "a\\r\\nb") + "," + NotatJson("17", "ny"))};
    statecotests::TChangedProperties view;
    // The view is attached before the call and detached straight after it, so the names it holds
    // come from the refresh by the list.
    vist->AttachView(&view);
    TKOVObjectList *liste = HeldList(FFacade->listNotater(soeg));
    vist->DetachView(&view);
    // An empty property name stands for a change of the whole object.
    EXPECT_TRUE(view.Names.contains(QString())) << "the shown note's views hear of the whole note";
    EXPECT_EQ(Operation(), "listNotater");
    EXPECT_EQ(Arg(0),
        R"({"id":")" + soeg->ObjectID().toStdString()
            + R"(","systemNummer":5001,"visDato":0,"billedUndertype":"","opgavetype":{"value":0},)"
              R"("soegekriterie":{"value":2}})");
    ASSERT_EQ(liste->Count(), 2);
    EXPECT_EQ(liste->Objects(0)->ObjectID(), QStringLiteral("18"));
    // Compares addresses: the list must hold the object on screen itself, as a second object for
    // id 17 would leave the screen with the old text.
    EXPECT_EQ(liste->Objects(1), vist);
    EXPECT_EQ(vist->notatTekst(), QStringLiteral("ny"));
    // Unlike a save or a withdrawal, the list also rebuilds the lines of a shown note, so text
    // typed there and not yet saved gives way to the server's.
    EXPECT_EQ(Linier(vist), QStringList({"ny", "", "", "", ""}));
    EXPECT_EQ(Linier(static_cast<TNotatStateCO *>(liste->Objects(0))), QStringList({"a", "b", "", "", ""}));

    FExchange.Answers = {cannedexchange::List("")};
    // No notes gives a list with count 0, not null, so a caller can read Count without a test.
    EXPECT_EQ(HeldList(FFacade->listNotater(soeg))->Count(), 0);
}

TEST_F(NotaterFacadeCOTest, FailuresOfSavesEndAsErrorsOnTheNote)
{
    TNotatStateCO *notat = Gemt(NotatJson("17", "x"));
    TKOVDate dato;
    // Each entry pairs an operation with the object that must carry its error. They all use the
    // same note, so none of the failures may remove it or make it unusable for the next call.
    const TObjectCall calls[] = {
        {"gemNotat", notat, [&] { FFacade->gemNotat(Handlinger::ACCEPTER, Parametre(), notat); }},
        {"ophaevAccepterNotat", notat,
            [&] { FFacade->ophaevAccepterNotat(notat, generel::Opgavetyper::OPGOERELSE, Dato(dato, 20250101)); }},
        {"sletNotat", notat, [&] { FFacade->sletNotat(notat); }},
    };
    ExpectErrorsOnObjects(
        calls,
        [] {
            throw EInvalidStateException(QString(), QString(), QString(), 1120001,
                QStringLiteral("Kontoen findes ikke i ejendommens kontoplan."), {}, generel::ErrorType(0));
        },
        1120001);
    // The deletion must remove the note only after the server has agreed. If it did so beforehand,
    // a refusal would leave the user without a note that is still stored.
    EXPECT_TRUE(notat->IsLive()) << "a note whose deletion failed stays";
    EXPECT_TRUE(notat->Stored());
}

// The server stores a note beside another alike (after its warning), and the screens hold only some of the
// property's notes: after a lost answer the new note is the one alike that the read before the save did not list,
// never an older one alike, and neither of two alike stored since the save began.
TEST_F(NotaterFacadeCOTest, ALostNewNoteIsOneListedAfterTheSaveBeganHoldingWhatWasTyped)
{
    using TNotat = notater::TNotatState;
    // A function rather than one note, since a fresh note with a temporary id is needed each time.
    // They all hold the same text and flags, and so are alike to the comparison.
    const auto ny = [this] {
        TNotatStateCO *notat = New<TNotatStateCO>();
        SaetLinier(notat, {"Husk afstemning"});
        notat->SetgyldighedsomraadeKasse(true);
        notat->SetgyldighedsomraadeOpgoerelse(true);
        return notat;
    };
    // The value taken here is the pattern for the rows below: unchanged it is a note alike, and
    // with another text or without gyldighedsomraadeKasse it is not.
    const notater::NotatState sendt = ny()->GetState();
    TNotatKaldParametreCO *parametre = Parametre();
    FExchange.Answers = {cannedexchange::List(tabtgemttest::Raekke<TNotat>(sendt, "11"))};
    // The ids must be read before the save. Row 11 is already stored and alike, so without this
    // set it could not be told from the note whose answer was lost.
    const QSet<QString> foer = FFacade->notaterFoer(parametre, ny());
    EXPECT_EQ(Operation(), "listNotater");
    tabtgemttest::ForventKunNyEns<TNotatStateCO>(
        FExchange, tabtgemttest::Raekke<TNotat>(sendt, "11"), tabtgemttest::Som<TNotat>(sendt),
        {tabtgemttest::Som<TNotat>(sendt, [](TNotat &N) { N.setNotatTekst(QStringLiteral("Husk optælling")); }),
            tabtgemttest::Som<TNotat>(sendt, [](TNotat &N) { N.setGyldighedsomraadeKasse(false); })},
        ny, [&](TNotatStateCO *N) { return FFacade->notatGemt(parametre, N, foer); },
        [](const std::string &Raekker) { return cannedexchange::List(Raekker); });
}

// A screen with an error panel, as the notes dialog reads its note.
class TLaesForm : public TfrmQ27
{
public:
    // The layout and the panel have the form as parent, so Qt deletes them with it. The panel
    // starts hidden.
    TLaesForm()
    {
        auto *layout = new QVBoxLayout(this);
        Panel = new TfmErrorPanel(this);
        layout->addWidget(Panel);
        Panel->SkjulPanel();
    }

    TfmErrorPanel *Panel;
};

// A read that meets a lost connection goes once more on the new session and shows what it read, also beside a save
// already sent, which is not sent again; a second loss in a row ends as before, with no third read.
TEST_F(NotaterFacadeCOTest, AReadThatMeetsTheReconnectIsSentOnceMoreButNotBesideASave)
{
    // Tab is how many reads in a row lose the connection, Sendt the operations expected on the
    // wire in order, and Genforbundet whether EReconnected reaches the caller.
    const struct
    {
        const char *Navn;
        bool MedGem;
        int Tab;
        std::vector<std::string> Sendt;
        bool Genforbundet;
    } cases[] = {
        {"the read alone", false, 1, {"findNotat", "findNotat"}, false},
        {"the read alone, lost twice", false, 2, {"findNotat", "findNotat"}, true},
        {"the read after a save", true, 1, {"gemNotat", "findNotat", "findNotat"}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        // Loading id 17 again sets the text back to "gammel" in each round, so that "ny" at the
        // end can only come from that round's read.
        TNotatStateCO *notat = Gemt(NotatJson("17", "gammel"));
        TKOVDate dato;
        TLaesForm form;
        // The requests and the reconnects are counted per case, so both are cleared after the note
        // is loaded and before the read starts.
        FExchange.Requests.clear();
        FReconnects = 0;
        FExchange.Answers = {};
        if (c.MedGem)
            FExchange.Answers.push_back(GemSvar(NotatJson("17", "gemt")));
        FExchange.Answers.push_back(cannedexchange::Value(NotatJson("17", "ny")));
        // A copy is counted down, because the case itself is const and its Tab is compared with
        // the number of reconnects later.
        int tab = c.Tab;
        Fail([&] {
            // The name is tested first, so a save does not use up a loss. With tab 1 the first
            // read throws and the second finds 0 and passes; with tab 2 both throw.
            if (Member(-1, "methodName") == "findNotat" && tab-- > 0)
                throw EExternalException(QStringLiteral("os"));
        });
        bool genforbundet = false;
        try {
            // The save and the read share one function, yet the third case expects gemNotat just
            // once. The repeat must therefore cover the read alone and not run the whole function
            // again, which would save twice.
            TfrmQ27::LaesOgVisFejl(form.Panel, [&] {
                if (c.MedGem)
                    FFacade->gemNotat(Handlinger::ACCEPTER, Parametre(), notat);
                FFacade->findNotat(notat, generel::Opgavetyper::OPGOERELSE, Dato(dato, 20251231));
            });
        } catch (const EReconnected &) {
            // Catching the exception here lets the test check the requests and the reconnects also
            // in the case where the second loss is passed on.
            genforbundet = true;
        }
        // The failing function refers to the local tab, so it must be removed before the round
        // ends and tab goes out of scope.
        Fail({});
        std::vector<std::string> sendt;
        for (int i = 0; i < int(FExchange.Requests.size()); ++i)
            sendt.push_back(Operation(i));
        EXPECT_EQ(sendt, c.Sendt);
        EXPECT_EQ(genforbundet, c.Genforbundet);
        // Each loss leads to one reconnect, also the last one, after which no new read is sent.
        EXPECT_EQ(FReconnects, c.Tab);
        // The panel stays empty in all three cases: a lost connection is not shown as an error of
        // the read, even when it is passed on to the caller.
        EXPECT_EQ(form.Panel->LinjeAntal(), 0);
        if (!c.Genforbundet) {
            EXPECT_EQ(notat->notatTekst(), QStringLiteral("ny"));
        }
    }
}

TEST_F(NotaterFacadeCOTest, TheSystemObjectMakesTheFacadeOnce)
{
    TNotaterFacadeCO *first = FSystem->notatFacade();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(FSystem->notatFacade(), first);
    FSystem->ClearFacades();
    // Only the existence of the new facade is checked. Its address says nothing, since memory that
    // has been given back may be used again, and first must not be used after ClearFacades.
    EXPECT_NE(FSystem->notatFacade(), nullptr);
}

TEST_F(NotaterFacadeCOTest, TheUnitsRegisterTheirClassesServerNamesAndTheLinesRelation)
{
    // An empty ServerNavn means that the class has no counterpart on the server. The lookup from
    // server name to class is then left out, because an empty name identifies no class.
    const struct
    {
        const char *Klasse;
        const char *ServerNavn;
    } rows[] = {
        {"TNotatSoegeParamStateCO", "dk.kov.q27.notater.server.NotatSoegeParamState"},
        {"TNotatStateCO", "dk.kov.q27.notater.server.NotatState"},
        {"TNotaterFacadeCO", ""},
        {"TBilledPlaceringStateCO", "dk.kov.q27.opgoerelseadmin.server.BilledPlaceringState"},
        {"TOpgavevalgStateCO", "dk.kov.q27.opgoerelse.server.OpgavevalgState"},
        {"TNotatTekstLinieCO", ""},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.Klasse);
        const TKOVClass *cls = GetClass(QString::fromLatin1(r.Klasse));
        ASSERT_NE(cls, nullptr);
        EXPECT_EQ(TKOVCorbaObject::ServerClassNameOf(cls), QString::fromLatin1(r.ServerNavn));
        if (*r.ServerNavn) {
            EXPECT_EQ(TKOVCorbaObject::ClassForServerName(QString::fromLatin1(r.ServerNavn)), cls);
        }
    }
    // The relation is registered under both names: tekster on the note and notat on the line. This
    // is what lets a change on the line's side show in the note's list below.
    EXPECT_EQ(AssociationBroker()->InversePropertyNameOf(TNotatStateCO::StaticClass(), QStringLiteral("tekster")),
        QStringLiteral("notat"));

    TNotatStateCO *notat = New<TNotatStateCO>();
    auto *linie = New<TNotatTekstLinieCO>();
    // Only the line is told of the note, and the note's list follows by itself: the five lines
    // from the start become six, with the new one last at index 5. Setting the note to null takes
    // the line out again.
    linie->Setnotat(notat);
    EXPECT_EQ(notat->tekster()->Count(), 6);
    EXPECT_EQ(notat->tekster()->Objects(5), linie);
    linie->Setnotat(nullptr);
    EXPECT_EQ(notat->tekster()->Count(), 5);
}

} // namespace NotaterFacadeCOTest
