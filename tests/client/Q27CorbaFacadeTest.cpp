/*
 * Raises chosen exceptions, hands them to the facade's error helpers from inside a catch block and
 * checks what comes out: a class and message, an error on the object, a number of reconnects, or
 * silence. What a helper raises is kept as an exception_ptr, which the reader functions rethrow to
 * look into it. The fixture supplies a logged-on system object whose reconnect handler counts its
 * calls and gives a preset answer. The later tests cover Guarded, which runs a body and routes its
 * failures to such a helper, and the functions that turn server values into live objects.
 */
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include <gtest/gtest.h>

#include "CorbaTestObjects.h"
#include "interfaces/generel/dk_kov_q27_generel_i.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVTaskBroker.h"
#include "modules/main/MultiError.h"
#include "modules/main/Q27CorbaFacade.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/TabtSvar.h"

namespace Q27CorbaFacadeTest {

using Facade = TQ27CorbaFacade;

// What the user reads when a helper's own reconnect reaches him: never an empty message.
constexpr char kReconnected[] = "Forbindelsen til serveren blev genoprettet - prøv igen.";

// What a helper did: the exception it raised (null when it returned).
std::exception_ptr Outcome(const std::function<void()> &Run)
{
    // The catch takes everything, also a thrown int, which one of the Guarded cases uses. The
    // exception_ptr keeps the exception alive after this function has returned.
    try {
        Run();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

// Raises E and hands it to Helper from inside the catch block, as a facade method does.
template<class E>
std::exception_ptr HandleFailure(const E &Failure, const std::function<void(const std::exception &)> &Helper)
{
    // Throwing and catching for real matters: a helper may raise the current exception again with
    // a bare throw, which works only while a catch block is active. The throw copies Failure by
    // its static type E, so a caller must pass the concrete class. What Helper raises leaves the
    // inner try and ends in Outcome.
    return Outcome([&] {
        try {
            throw Failure;
        } catch (const std::exception &caught) {
            Helper(caught);
        }
    });
}

// Raised must not be null, since rethrowing a null exception_ptr is undefined; callers check for
// it where a quiet return is possible. Anything not derived from Exception gives "?".
QString ClassOf(const std::exception_ptr &Raised)
{
    try {
        std::rethrow_exception(Raised);
    } catch (const Exception &e) {
        return e.ClassName();
    } catch (...) {
        return QStringLiteral("?");
    }
}

// The same precondition as ClassOf holds. An empty text can mean an empty message or a foreign
// type, so the tests compare the class as well.
QString MessageOf(const std::exception_ptr &Raised)
{
    try {
        std::rethrow_exception(Raised);
    } catch (const Exception &e) {
        return e.Message();
    } catch (...) {
        return QString();
    }
}

// The object and the error of a raised EKOVSaveException; the error is the carried one, else the
// object's.
struct TSaveOutcome
{
    // Stays false for any other exception, so a test must check it before it trusts the remaining
    // fields.
    bool IsSave = false;
    TKOVForretningsKlasse *Object = nullptr;
    // -1 means that neither the exception nor its object had an error.
    int Code = -1;
    QString Text;
};

// Code and text are copied out as values, so the outcome does not depend on how long the exception
// lives. The object is a borrowed pointer and stays valid through the references of the fixture.
TSaveOutcome SaveOutcomeOf(const std::exception_ptr &Raised)
{
    TSaveOutcome outcome;
    try {
        std::rethrow_exception(Raised);
    } catch (const EKOVSaveException &e) {
        outcome.IsSave = true;
        outcome.Object = e.Object();
        // The carried error goes first. The object's error is the fallback for exceptions that
        // bring only the object.
        const TKOVError *error = e.Error() ? e.Error() : (e.Object() ? e.Object()->Error() : nullptr);
        if (error) {
            outcome.Code = error->Code();
            outcome.Text = error->Text();
        }
    } catch (...) { }
    return outcome;
}

// A server's refusal of a value, with its own code 1201005 and the text's value kept apart. The
// tests look for that code to see that the server's error survived and was not replaced by 1002 or
// 1003.
EInvalidStateException Refusal(const QString &ObjectID)
{
    return EInvalidStateException(TTestVareStateCO::ServerName, ObjectID, QStringLiteral("navn"), 1201005,
        QStringLiteral("Navnet %s er i brug"), {QStringLiteral("Hansen")}, generel::ErrorType(0));
}

class Q27CorbaFacadeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterCorbaTestClasses();
        // The helpers take no system object as argument; they reach this one through the global
        // set on the next line.
        FSystem = new TSystemKlasse;
        SetSystemKlasse(FSystem);
        // The failures meet a logged-on session.
        FSystem->SetSessionCookie(QStringLiteral("s0"));
        // Stands in for logging on again: it counts, may put the system into the closing state
        // midway, and answers as the test has chosen.
        FSystem->SetReconnectHandler([this](TSystemKlasse *) {
            ++FReconnects;
            if (FCloseWhileReconnecting)
                FSystem->SetvedAtAfslutte(true);
            return FReconnectSucceeds;
        });
    }

    void TearDown() override
    {
        // The held objects go first, while the system object is still in place. The global is then
        // cleared before the object behind it is freed, so it does not point at freed memory.
        for (TKOVForretningsKlasse *obj : std::as_const(FHeld))
            obj->Free();
        SetSystemKlasse(nullptr);
        FSystem->Free();
    }

    // A stored object of the tests with that id.
    TTestVareStateCO *Stored(const QString &Id)
    {
        // The call gives the caller one reference, which FHeld takes over. A second call with the
        // same id gives the same live object and one more reference, so marks set on it earlier
        // are still there.
        TKOVForretningsKlasse *obj
            = Facade::GetObjectFromState(TTestVareStateCO::StaticClass(), Id, MakeVare(Id, 1, QStringLiteral("a")));
        FHeld.append(obj);
        return static_cast<TTestVareStateCO *>(obj);
    }

    // An object that has only the id it was made with and has never been on the server, in
    // contrast to one from Stored.
    TTestVareStateCO *New()
    {
        auto *obj = CreateNew<TTestVareStateCO>();
        FHeld.append(obj);
        return obj;
    }

    TSystemKlasse *FSystem = nullptr;
    // One entry per reference, not per object: an object fetched twice stands here twice and is
    // freed twice.
    QList<TKOVForretningsKlasse *> FHeld;
    int FReconnects = 0;
    bool FReconnectSucceeds = true;
    // Lets a test close the program in the middle of a reconnect, the moment at which a helper has
    // already begun but must no longer raise.
    bool FCloseWhileReconnecting = false;
};

TEST_F(Q27CorbaFacadeTest, ARefusedSaveLeavesTheServerErrorOnTheObject)
{
    TTestVareStateCO *obj = Stored(QStringLiteral("k1"));
    // The mark is set first so the test can see that HandleSaveError takes it back: a refused
    // delete leaves an object that is still there.
    obj->SetDeleting(true);
    const TSaveOutcome outcome = SaveOutcomeOf(HandleFailure(
        Refusal(QStringLiteral("k1")), [&](const std::exception &E) { Facade::HandleSaveError(E, obj); }));
    ASSERT_TRUE(outcome.IsSave);
    EXPECT_EQ(outcome.Object, obj);
    EXPECT_FALSE(obj->IsDeleting());
    ASSERT_NE(obj->Error(), nullptr);
    const TKOVError *error = obj->Error();
    EXPECT_EQ(error->Code(), 1201005);
    EXPECT_EQ(error->Text(), QStringLiteral("Navnet %s er i brug"));
    EXPECT_EQ(error->PropertyName(), QStringLiteral("navn"));
    EXPECT_EQ(*error->AdditionalText(), QStringList{QStringLiteral("Hansen")});
    EXPECT_EQ(error->ErrObjectID(), QStringLiteral("k1"));
    // The class is found from the server's class name in the refusal. The next test shows a name
    // without a registered class.
    EXPECT_EQ(error->ErrClass(), TTestVareStateCO::StaticClass());
    EXPECT_EQ(FReconnects, 0);
}

TEST_F(Q27CorbaFacadeTest, AnErrorFromAnUnregisteredServerClassHasNoClass)
{
    // An unknown server class must not cost the user the message: the error keeps its code 7 and
    // just lacks a class.
    const EInvalidStateException refusal(QStringLiteral("dk.kov.q27.ukendt.server.XState"), QStringLiteral("x"),
        QString(), 7, QStringLiteral("t"), {}, generel::ErrorType(0));
    std::unique_ptr<TKOVError> error(Facade::ErrorFromException(refusal));
    EXPECT_EQ(error->ErrClass(), nullptr);
    EXPECT_EQ(error->Code(), 7);
}

TEST_F(Q27CorbaFacadeTest, SaveFailuresMapToTheErrorOfTheTable)
{
    // Three outcomes are possible. A refusal keeps the server's code, a lost connection gives 1002
    // and one reconnect, and everything else gives 1003 without a reconnect. Return code 0 counts
    // as lost since no answer came, while 500 is an answer and falls under 1003.
    const struct
    {
        const char *Name;
        // Each row holds a function and not an exception object, so that HandleFailure is
        // instantiated with the concrete class and the throw does not cut it down to a base.
        std::function<std::exception_ptr(const std::function<void(const std::exception &)> &)> Raise;
        int Code;
        int Reconnects;
    } cases[] = {
        {"refusal", [](auto H) { return HandleFailure(Refusal(QStringLiteral("m1")), H); }, 1201005, 0},
        {"a call without an answer",
            [](auto H) { return HandleFailure(Exception(QStringLiteral("BAD RETURNCODE FROM REQUEST: 0")), H); }, 1002,
            1},
        {"another HTTP status",
            [](auto H) { return HandleFailure(Exception(QStringLiteral("BAD RETURNCODE FROM REQUEST: 500")), H); },
            1003, 0},
        {"reconnected", [](auto H) { return HandleFailure(EReconnected(QStringLiteral("Reconnected")), H); }, 1003, 0},
        {"other server exception",
            [](auto H) { return HandleFailure(ETooManySessionsException(QStringLiteral("for mange")), H); }, 1003, 0},
        {"standard exception", [](auto H) { return HandleFailure(std::runtime_error("x"), H); }, 1003, 0},
        {"external exception", [](auto H) { return HandleFailure(EExternalException(QStringLiteral("os")), H); }, 1002,
            1},
        {"remote-system exception", [](auto H) { return HandleFailure(ESystemException(QStringLiteral("orb")), H); },
            1002, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        FReconnects = 0;
        // Both save helpers must agree on the code. They differ in the marks on the object, which
        // are checked apart below.
        for (const bool serverBound : {false, true}) {
            SCOPED_TRACE(serverBound);
            TTestVareStateCO *obj = Stored(QStringLiteral("m1"));
            obj->SetDeleting(true);
            // Set against the truth on purpose: the object has a server id, so
            // HandleObjectSaveError has to turn the mark back to true.
            obj->SetStored(false);
            const TSaveOutcome outcome = SaveOutcomeOf(c.Raise([&](const std::exception &E) {
                if (serverBound)
                    Facade::HandleObjectSaveError(E, obj);
                else
                    Facade::HandleSaveError(E, obj);
            }));
            ASSERT_TRUE(outcome.IsSave);
            EXPECT_EQ(outcome.Object, obj);
            EXPECT_EQ(outcome.Code, c.Code);
            ASSERT_NE(obj->Error(), nullptr);
            EXPECT_EQ(obj->Error()->Code(), c.Code);
            if (serverBound) {
                EXPECT_TRUE(obj->Stored()) << "an object with a server id counts as stored";
                EXPECT_TRUE(obj->IsDeleting()) << "the being-deleted mark is left alone";
            } else {
                EXPECT_FALSE(obj->IsDeleting());
            }
            // Stored gives the same live object on the next round, so the mark and the error are
            // cleared here. A leftover error could otherwise make a helper that sets none pass.
            obj->SetDeleting(false);
            obj->SetError(nullptr);
        }
        // The count covers both helpers, so a lost connection gives 2 and the other cases 0.
        EXPECT_EQ(FReconnects, 2 * c.Reconnects);
    }
}

// With no object to put the error on, the exception has to carry it; otherwise the code would be
// lost on the way to the user.
TEST_F(Q27CorbaFacadeTest, ASaveFailureWithoutObjectCarriesItsError)
{
    const struct
    {
        const char *Name;
        std::function<std::exception_ptr(const std::function<void(const std::exception &)> &)> Raise;
        int Code;
    } cases[] = {
        {"refusal", [](auto H) { return HandleFailure(Refusal(QStringLiteral("x")), H); }, 1201005},
        {"transport failure", [](auto H) { return HandleFailure(Exception(QStringLiteral("BAD")), H); }, 1003},
        {"lost connection", [](auto H) { return HandleFailure(EExternalException(QString()), H); }, 1002},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        for (const bool serverBound : {false, true}) {
            const TSaveOutcome outcome = SaveOutcomeOf(c.Raise([&](const std::exception &E) {
                if (serverBound)
                    Facade::HandleObjectSaveError(E, nullptr);
                else
                    Facade::HandleSaveError(E, nullptr);
            }));
            ASSERT_TRUE(outcome.IsSave);
            EXPECT_EQ(outcome.Object, nullptr);
            EXPECT_EQ(outcome.Code, c.Code);
        }
    }
}

TEST_F(Q27CorbaFacadeTest, ANewObjectThatFailsToSaveStaysUnstored)
{
    TTestVareStateCO *obj = New();
    // The opposite of the wrong mark in the table test: an object without a server id must end as
    // not stored, even if it was marked as stored before the save failed.
    obj->SetStored(true);
    const TSaveOutcome outcome
        = SaveOutcomeOf(HandleFailure(Exception(QStringLiteral("BAD RETURNCODE FROM REQUEST: 500")),
            [&](const std::exception &E) { Facade::HandleObjectSaveError(E, obj); }));
    ASSERT_TRUE(outcome.IsSave);
    EXPECT_FALSE(obj->Stored());
    EXPECT_EQ(obj->Error()->Code(), 1003);
}

TEST_F(Q27CorbaFacadeTest, ASaveExceptionIsRaisedAgainWithACopyOfItsError)
{
    // The failure belongs to one object while the helper is called with another, as when saving
    // one object saves a second along the way. The outcome must name the object that failed, and
    // the other must stay without an error.
    TTestVareStateCO *failed = Stored(QStringLiteral("s1"));
    failed->SetErrorText(QStringLiteral("nr"), 77, QStringLiteral("egen fejl"));
    TTestVareStateCO *other = Stored(QStringLiteral("s2"));
    for (const bool serverBound : {false, true}) {
        SCOPED_TRACE(serverBound);
        const TSaveOutcome outcome
            = SaveOutcomeOf(HandleFailure(EKOVSaveException(failed), [&](const std::exception &E) {
                  if (serverBound)
                      Facade::HandleObjectSaveError(E, other);
                  else
                      Facade::HandleSaveError(E, other);
              }));
        ASSERT_TRUE(outcome.IsSave);
        EXPECT_EQ(outcome.Object, failed);
        EXPECT_EQ(outcome.Code, 77);
        EXPECT_EQ(other->Error(), nullptr);
    }

    // This exception has an error but no object, so the code must come from the exception itself.
    // The unique_ptr keeps ownership of the error throughout.
    EKOVSaveException carrying(nullptr);
    const std::unique_ptr<TKOVError> own(TKOVError::CreateCode(QString(), 88, QStringLiteral("båret")));
    carrying.SetError(own.get());
    const TSaveOutcome outcome
        = SaveOutcomeOf(HandleFailure(carrying, [&](const std::exception &E) { Facade::HandleSaveError(E, other); }));
    EXPECT_EQ(outcome.Object, nullptr);
    EXPECT_EQ(outcome.Code, 88);
    EXPECT_EQ(outcome.Text, QStringLiteral("båret"));
}

TEST_F(Q27CorbaFacadeTest, ReadFailures)
{
    // Reraise decides about plain failures of a call: with it they pass on as they are, without it
    // they lead to a reconnect. Return code 0 and the external and remote-system exceptions
    // reconnect even with Reraise on. After a reconnect the caller gets EReconnected if it
    // succeeded and ENoConnection if not.
    const struct
    {
        const char *Name;
        std::function<std::exception_ptr(const std::function<void(const std::exception &)> &)> Raise;
        bool Reraise;
        bool ReconnectSucceeds;
        // The raised exception is compared by class and message, because a read has no object on
        // which an error could be found.
        const char *RaisedClass;
        const char *RaisedMessage;
        int Reconnects;
    } cases[] = {
        {"refusal", [](auto H) { return HandleFailure(Refusal(QStringLiteral("x")), H); }, true, true,
            "EKOVSaveException", "", 0},
        {"refusal, no reraise", [](auto H) { return HandleFailure(Refusal(QStringLiteral("x")), H); }, false, true,
            "EKOVSaveException", "", 0},
        {"a call without an answer reconnects",
            [](auto H) { return HandleFailure(Exception(QStringLiteral("BAD RETURNCODE FROM REQUEST: 0")), H); }, true,
            true, "EReconnected", kReconnected, 1},
        {"a call without an answer, no connection",
            [](auto H) { return HandleFailure(Exception(QStringLiteral("BAD RETURNCODE FROM REQUEST: 0")), H); }, true,
            false, "ENoConnection", "Kunne ikke få forbindelse til serveren", 1},
        {"another HTTP status passes",
            [](auto H) { return HandleFailure(Exception(QStringLiteral("BAD RETURNCODE FROM REQUEST: 500")), H); },
            true, true, "Exception", "BAD RETURNCODE FROM REQUEST: 500", 0},
        {"reconnected passes", [](auto H) { return HandleFailure(EReconnected(QStringLiteral("Reconnected")), H); },
            true, true, "EReconnected", "Reconnected", 0},
        {"transport failure, no reraise, reconnected",
            [](auto H) { return HandleFailure(Exception(QStringLiteral("BAD")), H); }, false, true, "EReconnected",
            kReconnected, 1},
        {"transport failure, no reraise, no connection",
            [](auto H) { return HandleFailure(Exception(QStringLiteral("BAD")), H); }, false, false, "ENoConnection",
            "Kunne ikke få forbindelse til serveren", 1},
        {"lost connection", [](auto H) { return HandleFailure(EExternalException(QString()), H); }, true, true,
            "EReconnected", kReconnected, 1},
        {"lost connection, no connection", [](auto H) { return HandleFailure(ESystemException(QString()), H); }, true,
            false, "ENoConnection", "Kunne ikke få forbindelse til serveren", 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        FReconnects = 0;
        FReconnectSucceeds = c.ReconnectSucceeds;
        const std::exception_ptr raised
            = c.Raise([&](const std::exception &E) { Facade::HandleCallError(E, c.Reraise); });
        // In an open session a read failure never ends quietly here. The check also protects the
        // two readers below from a null pointer.
        ASSERT_TRUE(raised);
        EXPECT_EQ(ClassOf(raised), QString::fromUtf8(c.RaisedClass));
        EXPECT_EQ(MessageOf(raised), QString::fromUtf8(c.RaisedMessage));
        EXPECT_EQ(FReconnects, c.Reconnects);
    }

    // The table sees just an empty message for a refusal; the server's code is in the carried
    // error, which is read here.
    const TSaveOutcome refused = SaveOutcomeOf(
        HandleFailure(Refusal(QStringLiteral("x")), [](const std::exception &E) { Facade::HandleCallError(E, true); }));
    EXPECT_EQ(refused.Object, nullptr);
    EXPECT_EQ(refused.Code, 1201005);

    // Before there is a session (starting, logging on) a call without an answer fails on its own.
    FSystem->SetSessionCookie(QString());
    FReconnects = 0;
    const std::exception_ptr uden = HandleFailure(Exception(QStringLiteral("BAD RETURNCODE FROM REQUEST: 0")),
        [](const std::exception &E) { Facade::HandleCallError(E, true); });
    EXPECT_EQ(ClassOf(uden), QStringLiteral("Exception"));
    EXPECT_EQ(FReconnects, 0);
}

TEST_F(Q27CorbaFacadeTest, WhileClosingEveryHelperReturnsQuietly)
{
    TTestVareStateCO *obj = Stored(QStringLiteral("c1"));
    // The last two take no exception as argument; they are wrapped so that one loop can drive all
    // six.
    const std::function<void(const std::exception &)> helpers[] = {
        [&](const std::exception &E) { Facade::HandleSaveError(E, obj); },
        [&](const std::exception &E) { Facade::HandleObjectSaveError(E, obj); },
        [](const std::exception &E) { Facade::HandleCallError(E, true); },
        [](const std::exception &E) { Facade::HandleCallError(E, false); },
        [](const std::exception &) { Facade::HandleConnectionError(); },
        [&](const std::exception &) { Facade::HandleObjectConnectionLost(obj); },
    };
    // The two rounds set one mark each, first closing and then updating, to show that either is
    // enough on its own.
    for (const bool updating : {false, true}) {
        FSystem->SetvedAtAfslutte(!updating);
        FSystem->SetopdateringStartet(updating);
        int i = 0;
        for (const auto &helper : helpers) {
            SCOPED_TRACE(i++);
            // A null result means the helper returned. The three failures cover a refusal, a
            // failed call and a lost connection, which take different ways when the system is
            // open.
            EXPECT_FALSE(HandleFailure(Refusal(QStringLiteral("c1")), helper));
            EXPECT_FALSE(HandleFailure(Exception(QStringLiteral("BAD")), helper));
            EXPECT_FALSE(HandleFailure(EExternalException(QString()), helper));
        }
    }
    // Quiet also means without traces: no error is left on the object and no reconnect is tried.
    EXPECT_EQ(obj->Error(), nullptr);
    EXPECT_EQ(FReconnects, 0);
}

TEST_F(Q27CorbaFacadeTest, ClosingDuringTheReconnectRaisesNothing)
{
    // The system is open when the helper starts and closing when the reconnect has failed. A
    // helper that looked at the state only at its start would raise ENoConnection here.
    FReconnectSucceeds = false;
    FCloseWhileReconnecting = true;
    EXPECT_FALSE(Outcome([] { Facade::HandleConnectionError(); }));
    EXPECT_EQ(FReconnects, 1);

    // The first call left the system closing. Without this line the next helper would return
    // before it reached the reconnect.
    FSystem->SetvedAtAfslutte(false);
    TTestVareStateCO *obj = Stored(QStringLiteral("c2"));
    EXPECT_FALSE(Outcome([&] { Facade::HandleObjectConnectionLost(obj); }));
    // The error is on the object although nothing was raised, so putting it there does not depend
    // on the closing state.
    EXPECT_EQ(obj->Error()->Code(), 1002);

    // RaiseConnectionLost does not look at the closing state.
    const TSaveOutcome outcome = SaveOutcomeOf(Outcome([&] { Facade::RaiseConnectionLost(obj); }));
    ASSERT_TRUE(outcome.IsSave);
    EXPECT_EQ(outcome.Code, 1002);
}

// Guarded is tried in two forms: one gives the handler every standard exception, the other only
// refusals. A lost connection leads to a reconnect in both, and the body then runs a second time,
// which is why some rows expect two reconnects.
TEST_F(Q27CorbaFacadeTest, GuardedHandsOnlyItsCaughtTypeToTheHandlerAndALostConnectionToTheReconnect)
{
    TTestVareStateCO *obj = Stored(QStringLiteral("w1"));
    using THandler = std::function<void(const std::exception &, TTestVareStateCO *)>;
    // Accepts the object just to fit the common handler type; HandleCallError has no use for it.
    const THandler callError = [](const std::exception &E, TTestVareStateCO *) { Facade::HandleCallError(E, true); };
    const struct
    {
        const char *Name;
        bool OnlyRefusals;
        std::function<void()> Fail;
        THandler Handler;
        // The handler's calls: a read that meets the reconnect goes once more, and fails again here.
        int Handled;
        const char *RaisedClass;
        const char *RaisedMessage;
        // -1 means that no save code is expected and skips that check.
        int SaveCode;
        int Reconnects;
    } cases[] = {
        {"call error: refusal", false, [] { throw Refusal(QStringLiteral("w1")); }, callError, 1, "EKOVSaveException",
            "", 1201005, 0},
        {"call error: a transport failure is raised again", false,
            [] { throw Exception(QStringLiteral("BAD RETURNCODE FROM REQUEST: 404")); }, callError, 1, "Exception",
            "BAD RETURNCODE FROM REQUEST: 404", -1, 0},
        {"call error without reraise", false, [] { throw Exception(QStringLiteral("BAD")); },
            [](const std::exception &E, TTestVareStateCO *) { Facade::HandleCallError(E, false); }, 2, "EReconnected",
            kReconnected, -1, 2},
        {"save error", false, [] { throw std::runtime_error("x"); },
            [](const std::exception &E, TTestVareStateCO *O) { Facade::HandleSaveError(E, O); }, 1, "EKOVSaveException",
            "", 1003, 0},
        // A read behind a save's handler goes once more on the new session; lost again, its 1002 stands.
        {"object save error", false, [] { throw EExternalException(QString()); },
            [](const std::exception &E, TTestVareStateCO *O) { Facade::HandleObjectSaveError(E, O); }, 2,
            "EKOVSaveException", "", 1002, 2},
        {"only refusals: a refusal", true, [] { throw Refusal(QStringLiteral("w1")); }, callError, 1,
            "EKOVSaveException", "", 1201005, 0},
        {"only refusals: a lost connection reconnects", true, [] { throw EExternalException(QStringLiteral("os")); },
            callError, 0, "EReconnected", kReconnected, -1, 2},
        {"only refusals: a transport failure passes", true,
            [] { throw Exception(QStringLiteral("BAD RETURNCODE FROM REQUEST: 404")); }, callError, 0, "Exception",
            "BAD RETURNCODE FROM REQUEST: 404", -1, 0},
        {"not a standard exception passes", false, [] { throw 7; }, callError, 0, "?", "", -1, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        FReconnects = 0;
        int calls = 0;
        // Wraps the row's handler to count its calls and to check that the object arrives
        // unchanged.
        const auto handler = [&](const std::exception &E, TTestVareStateCO *O) {
            ++calls;
            EXPECT_EQ(O, obj);
            c.Handler(E, O);
        };
        const std::exception_ptr raised = Outcome([&] {
            // The type is a template argument, so the choice between the two forms has to be an if
            // with two separate calls.
            if (c.OnlyRefusals)
                Facade::Guarded<EInvalidStateException>(handler, obj, c.Fail);
            else
                Facade::Guarded(handler, obj, c.Fail);
        });
        ASSERT_TRUE(raised);
        EXPECT_EQ(calls, c.Handled);
        EXPECT_EQ(ClassOf(raised), QString::fromUtf8(c.RaisedClass));
        EXPECT_EQ(MessageOf(raised), QString::fromUtf8(c.RaisedMessage));
        // Needed because SaveOutcomeOf also gives -1 for an exception that is no save failure.
        if (c.SaveCode >= 0) {
            EXPECT_EQ(SaveOutcomeOf(raised).Code, c.SaveCode);
        }
        EXPECT_EQ(FReconnects, c.Reconnects);
        // The save handlers leave their error on the shared object; the next row starts without
        // it.
        obj->SetError(nullptr);
    }
}

TEST_F(Q27CorbaFacadeTest, GuardedGivesTheResultOrAnEmptyOneWhenTheHandlerReturns)
{
    // A body with a result gives that result. A body without one gives true when it ran through,
    // so the caller can tell success from a failure that was handled quietly.
    EXPECT_EQ(Facade::Guarded(&Facade::HandleCallError, true, [] { return 5; }), 5);
    EXPECT_TRUE(Facade::Guarded(&Facade::HandleCallError, true, [] {}));

    // In the closing state the handlers return instead of raising, which leaves Guarded to produce
    // a result of its own.
    FSystem->SetvedAtAfslutte(true);
    const auto lost = [] { throw EExternalException(QString()); };
    // The body never returns, so its result type is written out. The empty result is 0 for int, an
    // empty QString, and false for a body without a result.
    EXPECT_EQ(Facade::Guarded(&Facade::HandleCallError, true, []() -> int { throw EExternalException(QString()); }), 0);
    EXPECT_EQ(Facade::Guarded(
                  &Facade::HandleObjectSaveError, nullptr, []() -> QString { throw EExternalException(QString()); }),
        QString());
    EXPECT_FALSE(Facade::Guarded(&Facade::HandleSaveError, nullptr, lost));

    // The handler's argument is read when the failure is handled, as a catch block reads it.
    TTestVareStateCO *target = nullptr;
    // target is still null when Guarded is called and gets its value inside the body, just before
    // the failure. The handler sees obj only if Guarded holds the argument by reference; a copy
    // taken at the call would give null.
    TTestVareStateCO *seen = nullptr;
    TTestVareStateCO *obj = Stored(QStringLiteral("w2"));
    Facade::Guarded([&](const std::exception &, TTestVareStateCO *O) { seen = O; }, target,
        [&] {
            target = obj;
            lost();
        });
    EXPECT_EQ(seen, obj);
}

// A read that meets the reconnect goes once more on the new session, whatever the screen writes around it; the
// repeat's own reconnect goes to the caller marked, so that a screen's repeat step does not send it a third time. A
// body that sent a change, or one run where its screen keeps its own rule, goes once.
TEST_F(Q27CorbaFacadeTest, GuardedMakesAReadOnceMoreAfterTheReconnectAndNoCallerRepeatsItAgain)
{
    // Runs counts how often the body was executed and Reconnects how often the connection was
    // restored. Two losses give two runs and two reconnects, with or without the screen's step
    // around them. A row that may not repeat stops after one of each.
    const struct
    {
        const char *Name;
        int Lost; // the calls of the body that lose their connection
        bool SendsChange; // the body sends a change before it fails
        bool NoReadAgain; // the screen keeps its own rule
        bool InScreenStep; // the screen's repeat step stands around the call
        int Runs;
        int Reconnects;
        const char *Raised; // the class of what the caller gets, empty for the result
        bool Gentaget;
    } cases[] = {
        {"lost once", 1, false, false, false, 2, 1, "", false},
        {"lost once in the screen's step", 1, false, false, true, 2, 1, "", false},
        {"lost twice", 2, false, false, false, 2, 2, "EReconnected", true},
        {"lost twice in the screen's step", 2, false, false, true, 2, 2, "EReconnected", true},
        {"a change sent beside the read", 1, true, false, false, 1, 1, "EReconnected", false},
        {"the screen's own rule", 1, false, true, false, 1, 1, "EReconnected", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        FReconnects = 0;
        int runs = 0;
        const auto read = [&] {
            return Facade::Guarded(&Facade::HandleCallError, true, [&] {
                // Noted before the failure, as a change is on its way before the answer gets lost.
                // A repeat could then carry out the change twice.
                if (c.SendsChange)
                    TabtSvar::NoterAendringSendt();
                // With Lost at 1, run 0 fails and run 1 returns 7; with 2 both runs fail. The
                // counter goes up on failing runs as well.
                if (runs++ < c.Lost)
                    throw EExternalException(QString());
                return 7;
            });
        };
        int result = 0;
        const std::exception_ptr raised = Outcome([&] {
            // The rule holds as long as this object lives. It is created only for the row that
            // needs it and ends with the lambda, so it does not reach the next row.
            std::optional<Facade::TNoReadAgain> own;
            if (c.NoReadAgain)
                own.emplace();
            result = c.InScreenStep ? MedGenforsoeg(read) : read();
        });
        EXPECT_EQ(runs, c.Runs);
        EXPECT_EQ(FReconnects, c.Reconnects);
        // No exception is compared as an empty class name, which also keeps ClassOf from being
        // given a null pointer.
        EXPECT_EQ(raised ? ClassOf(raised) : QString(), QString::fromUtf8(c.Raised));
        if (!raised) {
            EXPECT_EQ(result, 7);
            continue;
        }
        // Gentaget exists on EReconnected alone, so the exception is caught by that type. It is
        // true after a failed repeat and false when the body ran just once.
        try {
            std::rethrow_exception(raised);
        } catch (const EReconnected &E) {
            EXPECT_EQ(E.Gentaget(), c.Gentaget);
            EXPECT_EQ(E.Message(), QString::fromUtf8(kReconnected));
        }
    }
}

TEST_F(Q27CorbaFacadeTest, ObjectsFromStatesAreTheLiveObjectsOfTheirIds)
{
    // A value without an id stands for no object, so nothing is created and there is no reference
    // to free.
    EXPECT_EQ(Facade::GetObjectFromState(TTestVareStateCO::StaticClass(), QString(), MakeVare(QString(), 1, QString())),
        nullptr);

    TTestVareStateCO *first = Stored(QStringLiteral("g1"));
    EXPECT_EQ(TaskBroker()->GetRefCount(first), 1) << "one reference, the caller's";
    EXPECT_EQ(first->navn(), QStringLiteral("a"));

    // The second value with the same id must not create a twin: it refreshes the live object, and
    // the caller receives one more reference to free.
    auto *again = Facade::GetObjectFromState<TTestVareStateCO>(
        QStringLiteral("g1"), MakeVare(QStringLiteral("g1"), 2, QStringLiteral("b")));
    FHeld.append(again);
    EXPECT_EQ(again, first);
    EXPECT_EQ(first->navn(), QStringLiteral("b")) << "a live object is refreshed";
    EXPECT_EQ(TaskBroker()->GetRefCount(first), 2);

    // A value whose own id is empty gives no object even when an id is passed.
    EXPECT_EQ(Facade::GetObjectFromState(
                  TTestVareStateCO::StaticClass(), QStringLiteral("g2"), MakeVare(QString(), 1, QString())),
        nullptr);
}

TEST_F(Q27CorbaFacadeTest, ASavedValueUpdatesTheObject)
{
    TTestVareStateCO *obj = New();
    // Remembered so the end of the test can show that the object is no longer found under the id
    // it had before the save.
    const QString newId = obj->ObjectID();
    obj->Setnavn(QStringLiteral("klient"));
    obj->GetState();

    const TestVareState saved = MakeVare(QStringLiteral("u1"), 5, QStringLiteral("server"));
    // The save's answer brings the id given by the server. The object has to move to it and take
    // over the saved values, replacing "klient" with "server".
    Facade::UpdateFromSavedState(obj, QStringLiteral("u1"), saved);
    EXPECT_EQ(obj->ObjectID(), QStringLiteral("u1"));
    EXPECT_EQ(obj->navn(), QStringLiteral("server"));
    EXPECT_EQ(obj->State(), saved) << "the saved value stays with the object";
    TKOVForretningsKlasse *found = TTestVareStateCO::StaticClass()->Find(QStringLiteral("u1"));
    EXPECT_EQ(found, obj);
    // Find hands out a reference of its own, which must be given back; the one in FHeld is not
    // affected.
    TKOVForretningsKlasse::Free(found);
    EXPECT_EQ(TTestVareStateCO::StaticClass()->Find(newId), nullptr);

    // A second save under an unchanged id must still refresh the values, here nr from 5 to 6.
    Facade::UpdateFromSavedState(obj, QStringLiteral("u1"), MakeVare(QStringLiteral("u1"), 6, QStringLiteral("igen")));
    EXPECT_EQ(obj->nr(), 6);
}

// A save's answer without a value or id is a faulty answer that leaves the object as it was; the value that
// stands after a delete deletes the object when it is missing or has no id.
TEST_F(Q27CorbaFacadeTest, WithoutAValueOrIdASaveFailsAndARemainderDeletes)
{
    // An answer may lack the id, the value or both. In the last row the id is right and only the
    // value is missing, so checking the id alone would not be enough.
    const struct
    {
        const char *Navn;
        const char *Id;
        const char *NewId;
        bool WithValue;
    } cases[] = {
        {"no id", "x1", "", true},
        {"no value", "x2", "", false},
        {"no value under the same id", "x3", "x3", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        const QString id = QString::fromLatin1(c.Id);
        // Even the value that is present has an empty id, so no row holds a usable answer.
        const auto value = [&] { return c.WithValue ? MakeVare(QString(), 1, QString()) : nullptr; };
        TTestVareStateCO *saved = Stored(id);
        // The exception must come before any change to the object: the checks below expect the old
        // id and no deleting mark, and the same object is used again for the second function.
        EXPECT_THROW(Facade::UpdateFromSavedState(saved, QString::fromLatin1(c.NewId), value()), EFaultyAnswer);
        EXPECT_FALSE(saved->IsDeleting());
        EXPECT_EQ(saved->ObjectID(), id);
        // The same input means something else after a delete. Nothing usable is left on the
        // server, so the object is marked as deleting instead of raising an error.
        Facade::UpdateFromRemainingState(saved, QString::fromLatin1(c.NewId), value());
        EXPECT_TRUE(saved->IsDeleting());
    }
}

TEST_F(Q27CorbaFacadeTest, InvalidStatesOfASaveBecomeQuestionsOnTheObject)
{
    TTestVareStateCO *obj = Stored(QStringLiteral("q1"));
    // An earlier error with code 3 shows that a save without invalid states does not clear what is
    // there.
    obj->SetErrorText(QString(), 3, QStringLiteral("før"));
    Facade::UpdateFromSaveResult(obj, QStringLiteral("q1"), MakeVare(QStringLiteral("q1"), 2, QStringLiteral("b")), {});
    ASSERT_NE(obj->Error(), nullptr);
    EXPECT_EQ(obj->Error()->Code(), 3) << "no invalid states leave the error as it was";

    auto state = std::make_shared<generel::TInvalidStateState>();
    state->setErrorCode(1201010);
    state->setErrorText(QStringLiteral("Bekræft %s"));
    state->setAdditionalText({QStringLiteral("ændringen")});
    state->setObjectID(QStringLiteral("q1"));
    // The same state goes in twice and must give two questions, since the list built from states
    // keeps equal codes. The earlier error with code 3 is replaced by that list.
    Facade::UpdateFromSaveResult(
        obj, QStringLiteral("q1"), MakeVare(QStringLiteral("q1"), 3, QStringLiteral("c")), {state, state});
    auto *multi = dynamic_cast<TMultiError *>(obj->Error());
    ASSERT_NE(multi, nullptr);
    ASSERT_EQ(multi->Count(), 2);
    EXPECT_TRUE(multi->AsQuestions());
    EXPECT_EQ(multi->GetError(0)->Severity(), 1);
    // Open questions do not hold back the saved value; the object is refreshed as well.
    EXPECT_EQ(obj->navn(), QStringLiteral("c"));
}

TEST_F(Q27CorbaFacadeTest, OnlyFacadesThatSupportItAreMadeOnASession)
{
    // The test facade has no support for being made on a given session. The request must end in a
    // framework error and not in a facade without one.
    const std::exception_ptr raised = Outcome([] { Facade::CreateOnSession(TTestFacadeCO::StaticClass(), nullptr); });
    EXPECT_EQ(ClassOf(raised), QStringLiteral("EKOVFrameworkError"));
}

} // namespace Q27CorbaFacadeTest
