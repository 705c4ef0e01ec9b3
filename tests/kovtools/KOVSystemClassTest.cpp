/*
 * Drives a system object with GoogleTest and Qt through its published properties, database
 * connections, error texts, message boxes and class-to-form registry. Most tests run on a fixture
 * that makes a new system object before the test and frees it afterwards, once the global pointer
 * to it is cleared. Message boxes are either caught by a recorder that answers with a preset
 * button, or really opened and then clicked by a polling timer that runs inside the modal loop.
 * The message box hook, the bound-control finder and the global system object belong to the whole
 * process, so the tests that set them clear them again afterwards.
 */
#include <functional>
#include <memory>
#include <stdexcept>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <gtest/gtest.h>

#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDatabase.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVSystemClass.h"
#include "kovtools/KOVTaskBroker.h"
#include "kovtools/KOVTasterEfterVisning.h"

namespace KOVSystemClassTest {

using namespace KOVMessageBox;

// A concrete system object as the application makes one.
class TSysTestSystem : public TKOVSystemKlasse
{
public:
    // Hands back the tick it was given, so the tests have no timing or server behaviour to reckon
    // with.
    quint32 KeepAlive(quint32 LastTick) override { return LastTick; }
    // The destructor is protected, so an instance can neither live on the stack nor in a plain
    // unique_ptr; whoever calls Make ends the object with Free().
    static TSysTestSystem *Make() { return new TSysTestSystem; }

protected:
    ~TSysTestSystem() override = default;
};

// One that translates every built-in text, to see which texts pass through TranslateText.
class TSysTranslatingSystem : public TSysTestSystem
{
public:
    // The marks show exactly how much of a text was translated: "Fejl" becomes "<Fejl>", and
    // whatever is appended after the call stands outside the marks.
    QString TranslateText(const QString &Text) const override
    {
        return QStringLiteral("<") + Text + QStringLiteral(">");
    }
};

// A business class whose property captions differ from the names.
class TSysKunde : public TKOVForretningsKlasse
{
    KOV_CLASS(TSysKunde, TKOVForretningsKlasse)

public:
    QString Navn() const { return FNavn; }
    // Writes through SetField under the published property name instead of assigning FNavn
    // directly. The name here, in the class registration and in GetPropertyCaption has to be the
    // same.
    void SetNavn(const QString &V) { SetField(QStringLiteral("Navn"), FNavn, V); }
    TSysKunde() { ++Alive; }
    // Any name but Navn comes back unchanged. Because the caption of Navn differs from its name,
    // an error text reveals which of the two was used.
    QString GetPropertyCaption(const QString &Name) const override
    {
        return Name == QLatin1String("Navn") ? QStringLiteral("Kundens navn") : Name;
    }
    // Number of living instances, derived classes included, since their construction and
    // destruction pass through this class. A test compares it before and after a call to find
    // objects left behind.
    static inline int Alive = 0;

protected:
    ~TSysKunde() override { --Alive; }

private:
    QString FNavn;
};

// Adds nothing to its parent and gets no form of its own, so a form found for it must come from
// the entry of TSysKunde.
class TSysStorkunde : public TSysKunde
{
    KOV_CLASS(TSysStorkunde, TSysKunde)

protected:
    ~TSysStorkunde() override = default;
};

// Sits directly under the root class without a form entry, which makes it the case where the form
// lookup ends with nothing.
class TSysLeverandoer : public TKOVForretningsKlasse
{
    KOV_CLASS(TSysLeverandoer, TKOVForretningsKlasse)

protected:
    ~TSysLeverandoer() override = default;
};

// Navn is published on TSysKunde alone; the two registrations that follow add no properties.
KOV_BEGIN_CLASS(TSysKunde, TKOVForretningsKlasse).Property("Navn", &TSysKunde::Navn, &TSysKunde::SetNavn);
KOV_END_CLASS

KOV_BEGIN_CLASS(TSysStorkunde, TSysKunde);
KOV_END_CLASS

KOV_BEGIN_CLASS(TSysLeverandoer, TKOVForretningsKlasse);
KOV_END_CLASS

// Forms for the class-to-form registry.
class TSysKundeForm : public QWidget
{
    Q_OBJECT
public:
    TSysKundeForm(QWidget *Owner, const QString &ObjectID)
        : QWidget(Owner)
        , CreatedFor(ObjectID)
    {
        // The flag is cleared before the throw, so exactly one creation fails and the next form
        // opens normally without the test having to reset anything.
        if (FailNext) {
            FailNext = false;
            throw EKOVFrameworkError(QStringLiteral("TSysKundeForm.Create: cannot open"));
        }
    }
    // Null after construction. A test sets Object by hand when the form is to count as showing a
    // certain object.
    TKOVForretningsKlasse *GetKOVObject() const { return Object; }

    QString CreatedFor;
    TKOVForretningsKlasse *Object = nullptr;
    static inline bool FailNext = false;
};

// Records what the system object hands over and counts the calls, so a test can tell SetHint from
// SetList, and a new hand-over from a mere reshowing of the form.
class TSysKundeListForm : public QWidget
{
    Q_OBJECT
public:
    TSysKundeListForm(QWidget *Owner, QObject *Arg)
        : QWidget(Owner)
        , Arg(Arg)
    { }
    void SetHint(TKOVHint *Hint)
    {
        ++HintCalls;
        ReceivedHint = Hint;
    }
    // Also stores the hint but leaves HintCalls alone, so a list that arrives together with a hint
    // isn't counted as a call of SetHint.
    void SetList(TKOVObjectList *List, TKOVHint *Hint)
    {
        ++ListCalls;
        ReceivedList = List;
        ReceivedHint = Hint;
    }

    QObject *Arg;
    TKOVHint *ReceivedHint = nullptr;
    TKOVObjectList *ReceivedList = nullptr;
    int HintCalls = 0;
    int ListCalls = 0;
};

// Answers every message box with a preset button and records what was asked.
class TMessageBoxRecorder
{
public:
    // The hook captures this, so the recorder must stay in place and alive while boxes can be
    // shown; the tests keep it as a local variable. Answer is read when a box is asked for, not
    // when the hook is set.
    explicit TMessageBoxRecorder(int Button = IDOK)
        : Answer(Button)
    {
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &R) {
            Requests.append(R);
            return Answer;
        });
    }
    // Installs an empty hook instead of the one that was there before, so recorders can't be
    // nested: when the inner one ends, the outer one no longer receives anything.
    ~TMessageBoxRecorder() { SetMessageBoxHook({}); }

    int Answer;
    QList<TKOVMessageBoxRequest> Requests;
};

// Runs Fn on the next modal widget other than NotThis, as soon as it is up.
void OnModal(std::function<void(QWidget *)> Fn, QWidget *NotThis = nullptr)
{
    // Must be called before the box is opened, because opening it blocks the caller until it
    // closes. The box runs its own event loop, and the timer keeps ticking there every 5 ms until
    // a modal widget is found.
    auto *timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, Fn, NotThis] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == NotThis)
            return;
        // Stopped before Fn runs, since Fn may itself enter an event loop by waiting or by opening
        // another box, and a new tick would then call it again. Deletion is deferred because the
        // timer's own slot is still executing.
        timer->stop();
        timer->deleteLater();
        Fn(modal);
    });
    timer->start();
}

// A widget has keyboard focus only while its window is active, so focus checks mean nothing before
// this has returned true. It gives false if the window isn't activated within the wait.
bool ShowActive(QWidget *W)
{
    W->show();
    W->activateWindow();
    return QTest::qWaitForWindowActive(W);
}

// Base for the tests that need a system object. Each test gets its own, so user name, password and
// cached connections don't carry over from one test to the next.
class SystemClassTest : public ::testing::Test
{
protected:
    void SetUp() override { FSystem = TSysTestSystem::Make(); }
    void TearDown() override
    {
        // Cleared first, as a test may have made FSystem the global object; freeing it before this
        // would leave the global pointer on a freed object.
        SetSystemObject(nullptr);
        FSystem->Free();
    }

    TSysTestSystem *FSystem = nullptr;
};

// ---------------------------------------------------------------------------------------------------
// Construction, published properties and the password

TEST_F(SystemClassTest, StartsWithUndefinedValuesAndNoConnections)
{
    EXPECT_TRUE(FSystem->UndefinedValues());
    EXPECT_EQ(FSystem->DatabaseCount(), 0);
    // Read by name the property arrives as a variant, in which true converts to 1.
    EXPECT_EQ(FSystem->GetPropertyByName(QStringLiteral("UndefinedValues")).toInt(), 1);
}

// Uses no fixture and begins by expecting nil, so it also depends on the tests run before it
// having cleared the global object.
TEST(SystemObjectTest, IsNilUntilSetAndAfterClearing)
{
    EXPECT_EQ(SystemObject(), nullptr);
    TSysTestSystem *system = TSysTestSystem::Make();
    SetSystemObject(system);
    EXPECT_EQ(SystemObject(), system);
    SetSystemObject(nullptr);
    EXPECT_EQ(SystemObject(), nullptr);
    system->Free();
}

TEST_F(SystemClassTest, UserNameIsPublishedAndWritableByName)
{
    FSystem->SetPropertyByName(QStringLiteral("UserName"), QStringLiteral("bruger1"));
    EXPECT_EQ(FSystem->UserName(), QStringLiteral("bruger1"));
    EXPECT_EQ(FSystem->GetPropertyByName(QStringLiteral("UserName")).toString(), QStringLiteral("bruger1"));
    QString value;
    // The alias given here is registered nowhere, and the user name comes back all the same.
    FSystem->GetUserName(QStringLiteral("any alias"), value);
    EXPECT_EQ(value, QStringLiteral("bruger1"));
}

TEST_F(SystemClassTest, PassWordIsNeitherPublishedNorReachableByName)
{
    // Set first, so that the reads below have a real value they could give away.
    FSystem->SetPassWord(QStringLiteral("hemmelig"));

    const QStringList names = TKOVSystemKlasse::StaticClass()->GetPropertyNames();
    EXPECT_TRUE(names.contains(QStringLiteral("UserName")));
    EXPECT_FALSE(names.contains(QStringLiteral("PassWord"), Qt::CaseInsensitive));
    EXPECT_EQ(TKOVSystemKlasse::StaticClass()->FindProperty(u"PassWord"), nullptr);
    // Reading the hidden name gives Null while writing to it throws. The check after these two
    // shows that the refused write left the password as it was.
    EXPECT_TRUE(VarIsNull(FSystem->GetPropertyByName(QStringLiteral("PassWord"))));
    EXPECT_THROW(FSystem->SetPropertyByName(QStringLiteral("PassWord"), QStringLiteral("x")), Exception);
    EXPECT_EQ(FSystem->PassWord(), QStringLiteral("hemmelig"));

    // Copying a system object's properties leaves the password behind.
    TSysTestSystem *other = TSysTestSystem::Make();
    other->SetPassWord(QStringLiteral("andet"));
    // The two objects hold different passwords, so a copied one would show up as "andet" in
    // FSystem.
    FSystem->Assign(other);
    EXPECT_EQ(FSystem->PassWord(), QStringLiteral("hemmelig"));
    other->Free();

    QString value;
    FSystem->GetPassWord(QStringLiteral("any alias"), value);
    EXPECT_EQ(value, QStringLiteral("hemmelig"));
}

// ---------------------------------------------------------------------------------------------------
// Database connections per alias

class AliasDatabaseTest : public SystemClassTest
{
protected:
    // The aliases are registered once for the suite and use in-memory databases, so no files are
    // left. SysAccess pairs the type name ACCESS with the SQLite plugin, which lets the Access
    // rules run without Access, and SysBroken names a Qt driver that doesn't exist, so connecting
    // must fail.
    static void SetUpTestSuite()
    {
        Session()->AddAlias(QStringLiteral("SysTest"),
            TAliasDefinition{
                QStringLiteral("SQLITE"), QStringLiteral("QSQLITE"), QStringLiteral(":memory:"), QString(), -1});
        Session()->AddAlias(QStringLiteral("SysAccess"),
            TAliasDefinition{
                QStringLiteral("ACCESS"), QStringLiteral("QSQLITE"), QStringLiteral(":memory:"), QString(), -1});
        Session()->AddAlias(QStringLiteral("SysBroken"),
            TAliasDefinition{
                QStringLiteral("SQLITE"), QStringLiteral("QNOSUCHDRIVER"), QStringLiteral(":memory:"), QString(), -1});
    }
    // The aliases live in the shared session and would otherwise still be there for later suites.
    static void TearDownTestSuite()
    {
        for (const char *alias : {"SysTest", "SysAccess", "SysBroken"})
            Session()->DeleteAlias(QString::fromLatin1(alias));
    }
};

TEST_F(AliasDatabaseTest, NewConnectionCarriesTheLogOnAndIsConnected)
{
    FSystem->SetUserName(QStringLiteral("bruger1"));
    FSystem->SetPassWord(QStringLiteral("hemmelig"));
    // The database name differs from the alias, so the checks below would notice if the two were
    // swapped.
    TDatabase *db = FSystem->OpenAliasDatabase(QStringLiteral("SysTest"), QStringLiteral("XSysTest"));
    ASSERT_NE(db, nullptr);
    EXPECT_TRUE(db->Connected());
    EXPECT_EQ(db->AliasName(), QStringLiteral("SysTest"));
    EXPECT_EQ(db->DatabaseName(), QStringLiteral("XSysTest"));
    // No prompt is needed, as the user name and password travel as parameters of the connection.
    EXPECT_FALSE(db->LoginPrompt());
    EXPECT_EQ(db->ParamValue(QStringLiteral("USER NAME")), QStringLiteral("bruger1"));
    EXPECT_EQ(db->ParamValue(QStringLiteral("PASSWORD")), QStringLiteral("hemmelig"));
    EXPECT_EQ(db->TransIsolation(), tiReadCommitted);
}

TEST_F(AliasDatabaseTest, SameAliasGivesTheCachedConnectionUnchanged)
{
    // The last argument asks for connecting at once, and it counts only when the connection is
    // first made. That is why the cached one stays unconnected below even though true is passed.
    TDatabase *db = FSystem->GetAliasDatabase(QStringLiteral("SysTest"), QStringLiteral("XSysTest"), false);
    EXPECT_FALSE(db->Connected());
    // Any database name, other case of the alias: the same connection, still not connected.
    EXPECT_EQ(FSystem->GetAliasDatabase(QStringLiteral("SYSTEST"), QString(), true), db);
    EXPECT_FALSE(db->Connected());
    EXPECT_EQ(FSystem->GetAliasDatabase(QStringLiteral("systest"), QStringLiteral("xsystest"), true), db);
    // Another database name on the alias is a connection of its own.
    TDatabase *second = FSystem->GetAliasDatabase(QStringLiteral("SysTest"), QStringLiteral("XAndet"), false);
    EXPECT_NE(second, db);
    // Four calls have been made but they cover two different pairs of alias and database name,
    // hence two connections.
    EXPECT_EQ(FSystem->DatabaseCount(), 2);
}

TEST_F(AliasDatabaseTest, AccessDriverReadsDirtyAndKeepsTheConnection)
{
    // This alias runs on the same Qt plugin as SysTest, so the dirty read follows from the type
    // name ACCESS and not from the Qt driver.
    TDatabase *db = FSystem->GetAliasDatabase(QStringLiteral("SysAccess"), QStringLiteral("XSysAccess"), false);
    EXPECT_EQ(db->TransIsolation(), tiDirtyRead);
    EXPECT_TRUE(db->KeepConnection());
}

TEST_F(AliasDatabaseTest, FailedConnectStaysCachedUnconnected)
{
    // The exception reaches the caller, but the connection was put in the cache before the attempt
    // and stays there, which gives the count of 1 below.
    EXPECT_THROW(FSystem->OpenAliasDatabase(QStringLiteral("SysBroken"), QStringLiteral("XSysBroken")), EDatabaseError);
    ASSERT_EQ(FSystem->DatabaseCount(), 1);
    // The empty name matches the cached connection, which is returned with neither a new attempt
    // nor an exception. A caller can't take a non-null result to mean connected and has to ask
    // Connected().
    TDatabase *db = FSystem->OpenAliasDatabase(QStringLiteral("SysBroken"), QString());
    ASSERT_NE(db, nullptr);
    EXPECT_FALSE(db->Connected());
}

TEST_F(AliasDatabaseTest, ConnectionsGoWithTheSystemObject)
{
    // A system object of its own, as this one is freed in the middle of the test while FSystem is
    // left for TearDown to free.
    TSysTestSystem *system = TSysTestSystem::Make();
    TDatabase *db = system->OpenAliasDatabase(QStringLiteral("SysTest"), QStringLiteral("XSysFree"));
    ASSERT_TRUE(db->Connected());
    EXPECT_EQ(Session()->FindDatabase(QStringLiteral("XSysFree")), db);
    system->Free();
    // The session looks databases up by name, so nil here shows that the connection was removed
    // and not merely closed.
    EXPECT_EQ(Session()->FindDatabase(QStringLiteral("XSysFree")), nullptr);
}

// ---------------------------------------------------------------------------------------------------
// Error texts

struct TTextCase
{
    int Code;
    const char *Text; // UTF-8; empty: the text stays empty
};

// Takes the parameter through WithParamInterface because SystemClassTest already derives from
// testing::Test; TestWithParam would bring in that base a second time.
class ErrorTextTest : public SystemClassTest, public ::testing::WithParamInterface<TTextCase>
{ };

TEST_P(ErrorTextTest, FillsTheTextOfTheCode)
{
    const TTextCase &c = GetParam();
    TKOVError error;
    error.SetCode(c.Code);
    FSystem->GetErrorText(&error);
    // The title is filled for every code in the table, including those whose text stays empty.
    EXPECT_EQ(error.Title(), QStringLiteral("Fejl"));
    EXPECT_EQ(error.Text(), QString::fromUtf8(c.Text));
}

// The first seven codes have a built-in text. The remaining ones must come back empty, so that the
// application can see that the text is still its own to supply.
INSTANTIATE_TEST_SUITE_P(Codes, ErrorTextTest,
    ::testing::Values(TTextCase{1, "Datoen er ugyldig"}, TTextCase{2, "Mere end ét objekt fundet"},
        TTextCase{4, "Klokkeslæt ugyldigt"},
        TTextCase{7, "En anden bruger har foretaget opdatering til objektet. Ønsker du at genopfriske?"},
        TTextCase{24, "ObjectID not available in import"}, TTextCase{43, "Kan ikke slette denne kontrol"},
        TTextCase{50, "Det var ikke muligt at etablere kontakt til applikations-serveren"},
        // codes the application fills
        TTextCase{0, ""}, TTextCase{44, ""}, TTextCase{45, ""}, TTextCase{49, ""}, TTextCase{54, ""},
        TTextCase{1001, ""}));

// Only empty fields are filled in. Without that rule code 1 would replace the two values with
// "Fejl" and "Datoen er ugyldig".
TEST_F(SystemClassTest, ErrorTextKeepsTitleAndTextAlreadyThere)
{
    TKOVError error;
    error.SetCode(1);
    error.SetTitle(QStringLiteral("Advarsel"));
    error.SetText(QStringLiteral("Egen tekst"));
    FSystem->GetErrorText(&error);
    EXPECT_EQ(error.Title(), QStringLiteral("Advarsel"));
    EXPECT_EQ(error.Text(), QStringLiteral("Egen tekst"));
}

// One code with the text expected from a plain system object and the text expected when the
// translating one puts its marks in.
struct TFieldCase
{
    int Code;
    const char *Text;
    const char *Translated;
};

// Not built on SystemClassTest, since each case makes two system objects of different classes and
// frees them itself.
class FieldErrorTextTest : public ::testing::TestWithParam<TFieldCase>
{ };

// The caption comes from the erroneous class; the translation covers the text up to the caption.
TEST_P(FieldErrorTextTest, NamesTheFieldByItsCaption)
{
    const TFieldCase &c = GetParam();
    TKOVError error;
    error.SetCode(c.Code);
    error.SetErrClass(TSysKunde::StaticClass());
    error.SetPropertyName(QStringLiteral("Navn"));

    TSysTestSystem *plain = TSysTestSystem::Make();
    plain->GetErrorText(&error);
    EXPECT_EQ(error.Text(), QString::fromUtf8(c.Text));
    plain->Free();

    // A fresh error is needed for the second run: the first one already has its title and text,
    // and GetErrorText leaves filled fields alone.
    TKOVError translated;
    translated.SetCode(c.Code);
    translated.SetErrClass(TSysKunde::StaticClass());
    translated.SetPropertyName(QStringLiteral("Navn"));
    TSysTestSystem *translating = new TSysTranslatingSystem;
    translating->GetErrorText(&translated);
    EXPECT_EQ(translated.Title(), QStringLiteral("<Fejl>"));
    EXPECT_EQ(translated.Text(), QString::fromUtf8(c.Translated));
    translating->Free();
}

// For code 51 the part "Feltet [Kundens navn" is translated and "] skal udfyldes" is appended
// afterwards, so the closing mark lands just before the bracket. In code 53 the caption comes
// last, and only the bracket itself is left outside.
INSTANTIATE_TEST_SUITE_P(Codes, FieldErrorTextTest,
    ::testing::Values(TFieldCase{51, "Feltet [Kundens navn] skal udfyldes", "<Feltet [Kundens navn>] skal udfyldes"},
        TFieldCase{52, "Feltet [Kundens navn] må ikke udfyldes", "<Feltet [Kundens navn>] må ikke udfyldes"},
        TFieldCase{53, "Ugyldig værdi i feltet [Kundens navn]", "<Ugyldig værdi i feltet [Kundens navn>]"}));

TEST_F(SystemClassTest, FieldErrorWithoutClassUsesThePropertyName)
{
    TKOVError error;
    error.SetCode(51);
    // No error class is set, so there is nothing to ask for a caption and the name appears exactly
    // as written.
    error.SetPropertyName(QStringLiteral("kontoNr"));
    FSystem->GetErrorText(&error);
    EXPECT_EQ(error.Text(), QStringLiteral("Feltet [kontoNr] skal udfyldes"));
}

TEST_F(SystemClassTest, CaptionLookupLeavesNoObjectBehind)
{
    // GetPropertyCaption is an instance method while the error carries just a class, so a caption
    // lookup may need a temporary object. Comparing with the count from before, not with zero,
    // keeps instances from elsewhere out of the result.
    const int alive = TSysKunde::Alive;
    TKOVError error;
    error.SetCode(52);
    error.SetErrClass(TSysKunde::StaticClass());
    error.SetPropertyName(QStringLiteral("Navn"));
    FSystem->GetErrorText(&error);
    EXPECT_EQ(TSysKunde::Alive, alive);
}

// ---------------------------------------------------------------------------------------------------
// ShowError and the message boxes

TEST_F(SystemClassTest, ShowErrorShowsTheTextWithExclamationWhenStyleIsZero)
{
    TMessageBoxRecorder boxes(IDOK);
    // The arguments are property name, code and text. With the text empty, the box shows the one
    // belonging to code 3.
    std::unique_ptr<TKOVError> error(TKOVError::CreateCode(QString(), 3, QString()));
    EXPECT_EQ(FSystem->ShowError(error.get(), nullptr), IDOK);
    ASSERT_EQ(boxes.Requests.size(), 1);
    EXPECT_FALSE(boxes.Requests[0].HasDetails);
    EXPECT_EQ(boxes.Requests[0].Text, QStringLiteral("Ingen objekt fundet"));
    EXPECT_EQ(boxes.Requests[0].Caption, QStringLiteral("Fejl"));
    EXPECT_EQ(boxes.Requests[0].Flags, MB_ICONEXCLAMATION + MB_TASKMODAL + MB_TOPMOST);
    // The style is written back to the error: zero has become MB_ICONEXCLAMATION, which is 48. The
    // two modality flags go to the box but aren't stored.
    EXPECT_EQ(error->Style(), 48);
}

TEST_F(SystemClassTest, QuestionReturnsTheButtonPressed)
{
    for (int answer : {IDYES, IDNO}) {
        // Made anew in each round, so the hook returns that round's answer and the list of
        // requests starts empty.
        TMessageBoxRecorder boxes(answer);
        std::unique_ptr<TKOVError> error(TKOVError::CreateCode(QString(), 7, QString()));
        error->SetStyle(TKOVError::QuestionStyle);
        EXPECT_EQ(FSystem->ShowError(error.get(), nullptr), answer);
        ASSERT_EQ(boxes.Requests.size(), 1);
        // The question style already holds buttons and icon, so ShowError merely adds the modality
        // flags and, unlike with style zero, leaves Style unchanged.
        EXPECT_EQ(boxes.Requests[0].Flags, MB_YESNO + MB_ICONQUESTION + MB_TASKMODAL + MB_TOPMOST);
        EXPECT_EQ(error->Style(), TKOVError::QuestionStyle);
    }
}

TEST_F(SystemClassTest, TextWithBarsOpensTheDetailsBox)
{
    TMessageBoxRecorder boxes(IDOK);
    // The bars split the text: the first part becomes the message and the last part the details,
    // while "midt" in between appears in neither. A text without bars takes the ordinary box,
    // where HasDetails is false.
    std::unique_ptr<TKOVError> error(
        TKOVError::CreateCode(QString(), 1001, QStringLiteral("Kunne ikke gemme|midt|stak: linje 12")));
    error->SetTitle(QStringLiteral("Serverfejl"));
    EXPECT_EQ(FSystem->ShowError(error.get(), nullptr), IDOK);
    ASSERT_EQ(boxes.Requests.size(), 1);
    EXPECT_TRUE(boxes.Requests[0].HasDetails);
    EXPECT_EQ(boxes.Requests[0].Text, QStringLiteral("Kunne ikke gemme"));
    EXPECT_EQ(boxes.Requests[0].Details, QStringLiteral("stak: linje 12"));
    EXPECT_EQ(boxes.Requests[0].Caption, QStringLiteral("Serverfejl"));
}

TEST_F(SystemClassTest, ErrorTextsComeFromTheGlobalSystemObject)
{
    // FSystem translates nothing, so the marks in the expected text can have come only from the
    // global object, even though ShowError is called on FSystem.
    TSysTestSystem *global = new TSysTranslatingSystem;
    SetSystemObject(global);
    TMessageBoxRecorder boxes;
    std::unique_ptr<TKOVError> error(TKOVError::CreateCode(QString(), 1, QString()));
    FSystem->ShowError(error.get(), nullptr);
    ASSERT_EQ(boxes.Requests.size(), 1);
    EXPECT_EQ(boxes.Requests[0].Text, QStringLiteral("<Datoen er ugyldig>"));
    // Cleared before the object is freed, so the global pointer never refers to a freed object.
    SetSystemObject(nullptr);
    global->Free();
}

// A failure nobody handled is shown with its message, or with the text of the code it carries, never as
// an empty box.
TEST_F(SystemClassTest, AnUnhandledFailureShowsItsMessageOrTheTextOfItsCode)
{
    // HandleApplicationException is given no system object, so the texts of the codes have to come
    // from the global one. TearDown clears it again.
    SetSystemObject(FSystem);
    const std::unique_ptr<TKOVError> kode1(TKOVError::CreateCode(QString(), 1, QString()));
    // A code without any built-in text, which forces the fallback that shows the number itself.
    const std::unique_ptr<TKOVError> udenTekst(TKOVError::CreateCode(QString(), 4711, QString()));
    // Created straight from the class and not with CreateNew, and therefore ended with
    // DestroyUnregistered instead of Free. The guard also covers the early return of a failing
    // ASSERT in the loop.
    TObject *instance = TSysKunde::StaticClass()->Create();
    auto *kunde = static_cast<TSysKunde *>(instance);
    const auto drop = qScopeGuard([kunde] { kunde->DestroyUnregistered(); });
    kunde->SetError(TKOVError::CreateCode(QString(), 1, QString()));
    struct TCase
    {
        const char *Name;
        std::function<void()> Raise;
        QString Text;
    };
    // The order of preference is the exception's own message, then the text of its code, then a
    // line with the code number. With code 1, "Beskeden" wins when present and "Datoen er ugyldig"
    // appears when the message is empty. The failed save takes its code from the error set on
    // kunde.
    const TCase cases[] = {
        {"message", [] { throw Exception(QStringLiteral("Beskeden")); }, QStringLiteral("Beskeden")},
        {"standard", [] { throw std::runtime_error("kaput"); }, QStringLiteral("kaput")},
        {"message before code", [&] { throw EKOVException(QStringLiteral("Beskeden"), kode1.get()); },
            QStringLiteral("Beskeden")},
        {"code only", [&] { throw EKOVException(QString(), kode1.get()); }, QStringLiteral("Datoen er ugyldig")},
        {"code without text", [&] { throw EKOVException(QString(), udenTekst.get()); },
            QStringLiteral("Fejlkode 4711 ikke defineret.")},
        {"failed save", [&] { throw EKOVSaveException(kunde); }, QStringLiteral("Datoen er ugyldig")},
    };
    for (const TCase &c : cases) {
        TMessageBoxRecorder boxes;
        try {
            c.Raise();
        } catch (const std::exception &E) {
            // Caught by reference, so the handler still sees the real exception type and can reach
            // the error an EKOVException carries.
            HandleApplicationException(E);
        }
        ASSERT_EQ(boxes.Requests.size(), 1) << c.Name;
        EXPECT_EQ(boxes.Requests[0].Text, c.Text) << c.Name;
    }
}

// Puts the edit two tab levels deep, on a page that isn't current at either level, next to a first
// edit that holds the focus at the start. A test can then see whether pages were switched, focus
// was moved, both or neither.
class ShowErrorFocusTest : public SystemClassTest
{
protected:
    void SetUp() override
    {
        SystemClassTest::SetUp();
        auto *layout = new QVBoxLayout(&FForm);
        FFirst = new QLineEdit(&FForm);
        FTabs = new QTabWidget(&FForm);
        layout->addWidget(FFirst);
        layout->addWidget(FTabs);
        FTabs->addTab(new QWidget, QStringLiteral("Side 1"));
        FPage2 = new QWidget;
        FTabs->addTab(FPage2, QStringLiteral("Side 2"));
        // A tab widget inside page 2, the edit on its second page.
        auto *pageLayout = new QVBoxLayout(FPage2);
        FInner = new QTabWidget(FPage2);
        pageLayout->addWidget(FInner);
        FInner->addTab(new QWidget, QStringLiteral("Indre 1"));
        FInnerPage2 = new QWidget;
        FInner->addTab(FInnerPage2, QStringLiteral("Indre 2"));
        FEdit = new QLineEdit(FInnerPage2);
        // A failed ASSERT in SetUp keeps the test body from running, so the focus tests never
        // start on an inactive window.
        ASSERT_TRUE(ShowActive(&FForm));
        FFirst->setFocus();
        ASSERT_TRUE(FFirst->hasFocus());
    }

    // Owns all the widgets below through their Qt parents, so the pointers are never deleted on
    // their own. It goes with the fixture, after TearDown has freed the system object.
    QWidget FForm;
    QLineEdit *FFirst = nullptr;
    QTabWidget *FTabs = nullptr;
    QWidget *FPage2 = nullptr;
    QTabWidget *FInner = nullptr;
    QWidget *FInnerPage2 = nullptr;
    QLineEdit *FEdit = nullptr;
};

TEST_F(ShowErrorFocusTest, MakesTheEnclosingPagesCurrentAndFocusesTheControl)
{
    TMessageBoxRecorder boxes;
    std::unique_ptr<TKOVError> error(TKOVError::CreateCode(QString(), 1, QString()));
    EXPECT_EQ(FSystem->ShowError(error.get(), FEdit), IDOK);
    // Both levels have to be switched: an edit on a hidden page can't hold the focus.
    EXPECT_EQ(FTabs->currentWidget(), FPage2);
    EXPECT_EQ(FInner->currentWidget(), FInnerPage2);
    EXPECT_TRUE(FEdit->hasFocus());
    EXPECT_EQ(boxes.Requests.size(), 1);
}

TEST_F(ShowErrorFocusTest, ErrorNotToBeShownOnlyFocuses)
{
    TMessageBoxRecorder boxes;
    // The result 0 is no button's value and means that no box was shown. The error text also stays
    // empty, since a text is looked up only when it is going to be displayed.
    TKOVError error; // Show flag off
    error.SetCode(1);
    EXPECT_EQ(FSystem->ShowError(&error, FEdit), 0);
    EXPECT_TRUE(FEdit->hasFocus());
    EXPECT_TRUE(boxes.Requests.isEmpty());
    EXPECT_TRUE(error.Text().isEmpty());
}

TEST_F(ShowErrorFocusTest, NilErrorOnlyFocuses)
{
    TMessageBoxRecorder boxes;
    EXPECT_EQ(FSystem->ShowError(nullptr, FEdit), 0);
    EXPECT_TRUE(FEdit->hasFocus());
    EXPECT_TRUE(boxes.Requests.isEmpty());
}

TEST_F(ShowErrorFocusTest, NegativeCodeNeitherFocusesNorShows)
{
    TMessageBoxRecorder boxes;
    // A negative code stops everything, the focus move included, even though a text is given. This
    // differs from an error whose Show flag is off, where the focus still moves.
    std::unique_ptr<TKOVError> error(TKOVError::CreateCode(QString(), -1, QStringLiteral("skjult")));
    EXPECT_EQ(FSystem->ShowError(error.get(), FEdit), 0);
    EXPECT_TRUE(FFirst->hasFocus());
    EXPECT_EQ(FTabs->currentIndex(), 0);
    EXPECT_TRUE(boxes.Requests.isEmpty());
}

TEST_F(ShowErrorFocusTest, ControlThatCannotTakeTheFocusOnlyGetsItsPagesShown)
{
    FEdit->setEnabled(false);
    FSystem->FocusControl(FEdit);
    EXPECT_EQ(FTabs->currentWidget(), FPage2);
    EXPECT_EQ(FInner->currentWidget(), FInnerPage2);
    // The first edit lies outside the tab widgets, so switching pages doesn't hide it and it can
    // keep the focus.
    EXPECT_TRUE(FFirst->hasFocus());
}

// FocusError finds the control through the object form's controller and gives back its reference.
TEST_F(ShowErrorFocusTest, FocusErrorFocusesTheControlBoundToTheProperty)
{
    TSysKunde *kunde = CreateNew<TSysKunde>();
    // Taken before the call, because the lookup may hold the object for a while; the count must be
    // the same again once FocusError returns.
    const int refs = TaskBroker()->GetRefCount(kunde);
    QString askedProperty;
    // Returns the edit only for exactly this form and this object, so a wrong argument would show
    // up as missing focus. The lambda refers to local variables and has to be removed before the
    // test ends.
    SetBoundControlFinder([&](QWidget *Form, TKOVForretningsKlasse *Obj, const QString &Name) -> QWidget * {
        askedProperty = Name;
        return Form == &FForm && Obj == kunde ? FEdit : nullptr;
    });
    TMessageBoxRecorder boxes;
    // Property, code and text; since the text is empty, the box shows the standard sentence of
    // code 51 with the caption of Navn.
    kunde->SetErrorText(QStringLiteral("Navn"), 51, QString());

    EXPECT_EQ(FSystem->FocusError(&FForm, kunde), IDOK);
    EXPECT_EQ(askedProperty, QStringLiteral("Navn"));
    EXPECT_TRUE(FEdit->hasFocus());
    EXPECT_EQ(TaskBroker()->GetRefCount(kunde), refs);
    ASSERT_EQ(boxes.Requests.size(), 1);
    EXPECT_EQ(boxes.Requests[0].Text, QStringLiteral("Feltet [Kundens navn] skal udfyldes"));

    // The exception overloads show the error the exception carries.
    EKOVException e(QStringLiteral("gem"), kunde->Error());
    // Focus is moved away first, so the next check can't pass on what the earlier call did. The
    // object argument is null, so the edit has to be found from the error in the exception.
    FFirst->setFocus();
    EXPECT_EQ(FSystem->FocusError(&FForm, nullptr, e), IDOK);
    EXPECT_TRUE(FEdit->hasFocus());

    SetBoundControlFinder({});
    kunde->Free();
}

TEST_F(ShowErrorFocusTest, FocusErrorOfAnObjectNoLongerInTheIdentityMapFocusesNothing)
{
    bool asked = false;
    SetBoundControlFinder([&](QWidget *, TKOVForretningsKlasse *, const QString &) -> QWidget * {
        asked = true;
        return nullptr;
    });
    TMessageBoxRecorder boxes;
    std::unique_ptr<TKOVError> error(TKOVError::CreateCode(QStringLiteral("Navn"), 1, QString()));
    error->SetErrClass(TSysKunde::StaticClass());
    // The error names its object by class and ID. No living object has this ID, so the finder is
    // never asked, but the box is still shown and answered.
    error->SetErrObjectID(QStringLiteral("no-such-id"));
    EXPECT_EQ(FSystem->FocusError(&FForm, error.get()), IDOK);
    EXPECT_FALSE(asked);
    EXPECT_TRUE(FFirst->hasFocus());
    // The cast selects the overload taking an error, as a bare nullptr would fit the object
    // overload equally well. A nil error gives 0 and opens no box, so the count below stays at 1.
    EXPECT_EQ(FSystem->FocusError(&FForm, static_cast<TKOVError *>(nullptr)), 0);
    EXPECT_EQ(boxes.Requests.size(), 1);
    SetBoundControlFinder({});
}

// ---------------------------------------------------------------------------------------------------
// The real boxes, answered by clicking

struct TBoxCase
{
    int Flags;
    QMessageBox::StandardButton Click; // NoButton: press Escape
    int Expected;
    QMessageBox::Icon Icon;
    QMessageBox::StandardButton Default;
};

class MessageBoxTest : public ::testing::TestWithParam<TBoxCase>
{ };

TEST_P(MessageBoxTest, ButtonsIconAndAnswerFollowTheFlags)
{
    const TBoxCase &c = GetParam();
    // Filled in by the handler while the box is up and compared afterwards, because the box is
    // gone when ShowKOVMessageBox returns.
    QString text;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    OnModal([&](QWidget *W) {
        auto *box = qobject_cast<QMessageBox *>(W);
        ASSERT_NE(box, nullptr);
        text = box->text();
        caption = box->windowTitle();
        icon = box->icon();
        // A box may lack a default button, so the pointer is tested before it is translated to a
        // standard button.
        defaultButton = box->defaultButton() ? box->standardButton(box->defaultButton()) : QMessageBox::NoButton;
        if (c.Click == QMessageBox::NoButton) {
            // The box takes no key before it has been on the screen a while, which a busy machine brings late.
            ASSERT_TRUE(VentPaa([box, vent = TDialogVent()]() mutable { return DialogKlarTilBrugeren(box, vent); }));
            QTest::keyClick(box, Qt::Key_Escape);
        } else {
            box->button(c.Click)->click();
        }
    });
    EXPECT_EQ(ShowKOVMessageBox(QStringLiteral("Beskeden"), QStringLiteral("Titel"), c.Flags), c.Expected);
    EXPECT_EQ(text, QStringLiteral("Beskeden"));
    EXPECT_EQ(caption, QStringLiteral("Titel"));
    EXPECT_EQ(icon, c.Icon);
    EXPECT_EQ(defaultButton, c.Default);
}

// Escape answers a lone OK with IDOK, but OK and Cancel with IDCANCEL. The MB_DEFBUTTON flags
// count from the left: the second of OK and Cancel is Cancel, and so is the third of Yes, No and
// Cancel. Without such a flag the first button is the default, as with Abort and Retry.
INSTANTIATE_TEST_SUITE_P(Flags, MessageBoxTest,
    ::testing::Values(TBoxCase{MB_OK + MB_ICONHAND, QMessageBox::Ok, IDOK, QMessageBox::Critical, QMessageBox::Ok},
        TBoxCase{MB_OK, QMessageBox::NoButton, IDOK, QMessageBox::NoIcon, QMessageBox::Ok},
        TBoxCase{
            MB_OKCANCEL + MB_DEFBUTTON2, QMessageBox::NoButton, IDCANCEL, QMessageBox::NoIcon, QMessageBox::Cancel},
        TBoxCase{
            MB_YESNO + MB_ICONQUESTION + MB_TASKMODAL, QMessageBox::No, IDNO, QMessageBox::Question, QMessageBox::Yes},
        TBoxCase{MB_YESNOCANCEL + MB_ICONEXCLAMATION + MB_DEFBUTTON3, QMessageBox::Yes, IDYES, QMessageBox::Warning,
            QMessageBox::Cancel},
        TBoxCase{MB_ABORTRETRYIGNORE + MB_ICONASTERISK, QMessageBox::Ignore, IDIGNORE, QMessageBox::Information,
            QMessageBox::Abort},
        TBoxCase{MB_RETRYCANCEL + MB_TOPMOST, QMessageBox::Retry, IDRETRY, QMessageBox::NoIcon, QMessageBox::Retry}));

// A question takes no key before it has been on the screen long enough to be seen: a second Enter typed
// right after the one that brought it up answers nothing; Enter once it has been seen answers it.
TEST(MessageBoxKeyHoldTest, AKeyBeforeTheBoxHasBeenSeenAnswersNothing)
{
    // Starts as true, so the test fails if the handler never gets as far as the first key press.
    bool svaretVedVisning = true;
    OnModal([&](QWidget *W) {
        auto *box = qobject_cast<QMessageBox *>(W);
        ASSERT_NE(box, nullptr);
        // Waits only until the window is exposed, so the first Return arrives as early as a user
        // could possibly send it.
        ASSERT_TRUE(VentPaa([box] { return box->windowHandle() && box->windowHandle()->isExposed(); }));
        QTest::keyClick(box, Qt::Key_Return);
        svaretVedVisning = !box->isVisible();
        // The TDialogVent lives in the lambda, and mutable lets the check change it, so its state
        // carries over from one poll to the next.
        ASSERT_TRUE(VentPaa([box, vent = TDialogVent()]() mutable { return DialogKlarTilBrugeren(box, vent); }));
        QTest::keyClick(box, Qt::Key_Return);
    });
    // Started before the box opens and read after it closes. An answer accepted too early would
    // therefore give less than kSetMs.
    QElapsedTimer ur;
    ur.start();
    EXPECT_EQ(ShowKOVMessageBox(
                  QString::fromUtf8("Vil du ophæve tjekket?"), QStringLiteral("Bekræft"), MB_YESNO + MB_ICONQUESTION),
        IDYES);
    EXPECT_FALSE(svaretVedVisning);
    EXPECT_GE(ur.elapsed(), TKOVTasterEfterVisning::kSetMs);
}

// A server text joins its lines with CR: each line stands on its own line in both boxes, whatever ends it.
TEST(MessageBoxLinesTest, EachLineOfATextShowsOnItsOwnLine)
{
    const QString enLinje = QString::fromUtf8("Brugeren får en ny adgangskode.");
    const QString toLinjer = enLinje + QStringLiteral("\nVil du gemme den nye adgangskode?");
    // Every line ending must come out as a single newline. CR LF is the telling case, as handling
    // the two characters one by one would leave an empty line in between.
    const struct
    {
        const char *Navn;
        QString Tekst;
        QString Vist;
    } cases[] = {
        {"CR", enLinje + QStringLiteral("\rVil du gemme den nye adgangskode?"), toLinjer},
        {"CR LF", enLinje + QStringLiteral("\r\nVil du gemme den nye adgangskode?"), toLinjer},
        {"LF", toLinjer, toLinjer},
        {"one line", enLinje, enLinje},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        QString vist;
        OnModal([&](QWidget *W) {
            // The name Qt itself gives the text label inside a QMessageBox.
            auto *label = W->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(label, nullptr);
            vist = label->text();
            qobject_cast<QMessageBox *>(W)->button(QMessageBox::Ok)->click();
        });
        ShowKOVMessageBox(c.Tekst, QStringLiteral("Bekræft"), MB_OK);
        EXPECT_EQ(vist, c.Vist);

        QString besked;
        // The second box is a dialog of its own, so its label and button are found by object name
        // and not through QMessageBox.
        OnModal([&](QWidget *Dialog) {
            besked = Dialog->findChild<QLabel *>(QStringLiteral("lbMessage"))->text();
            Dialog->findChild<QPushButton *>(QStringLiteral("pbOk"))->click();
        });
        ShowKOVMessagingBox(QStringLiteral("Fejl"), c.Tekst, QStringLiteral("detaljer"));
        EXPECT_EQ(besked, c.Vist);
    }
}

TEST(MessagingBoxTest, ShowsTheMessageAndTheDetailsOnlyBehindDetaljer)
{
    QString message;
    QString details;
    QString detailsCaption;
    OnModal([&](QWidget *Dialog) {
        message = Dialog->findChild<QLabel *>(QStringLiteral("lbMessage"))->text();
        // Set up before the click on Detaljer, because that click doesn't return until the details
        // box is closed. Passing Dialog makes the timer ignore the outer dialog, which is still
        // the active modal widget until the nested box appears.
        OnModal(
            [&](QWidget *Nested) {
                auto *box = qobject_cast<QMessageBox *>(Nested);
                ASSERT_NE(box, nullptr);
                details = box->text();
                detailsCaption = box->windowTitle();
                box->button(QMessageBox::Ok)->click();
            },
            Dialog);
        Dialog->findChild<QPushButton *>(QStringLiteral("pbDetaljer"))->click();
        // Reached once the details box is gone; this click closes the outer dialog and gives IDOK.
        Dialog->findChild<QPushButton *>(QStringLiteral("pbOk"))->click();
    });
    EXPECT_EQ(ShowKOVMessagingBox(
                  QStringLiteral("Fejl"), QStringLiteral("Kunne ikke gemme"), QStringLiteral("stak: linje 12")),
        IDOK);
    EXPECT_EQ(message, QStringLiteral("Kunne ikke gemme"));
    EXPECT_EQ(details, QStringLiteral("stak: linje 12"));
    EXPECT_EQ(detailsCaption, QStringLiteral("Fejl"));
}

// ---------------------------------------------------------------------------------------------------
// Class-to-form registry

class FormRegistryTest : public SystemClassTest
{
protected:
    static void SetUpTestSuite()
    {
        // A lookup starts from a class name, so a class without a form entry has to be registered
        // before the walk can find its ancestors.
        RegisterClass(TSysStorkunde::StaticClass());
        RegisterClass(TSysLeverandoer::StaticClass());
        RegisterFormClasses(QStringLiteral("TSysKunde"), &ObjectForm, &ListForm);
        // Never reached: the walk stops below the root class.
        RegisterFormClasses(QStringLiteral("TKOVForretningsKlasse"), &ObjectForm, &ListForm);
    }
    void TearDown() override
    {
        // The forms are deleted while the system object still exists, and only then does the base
        // fixture free it.
        qDeleteAll(FForms);
        SystemClassTest::TearDown();
    }
    template<class F>
    F *Track(QWidget *W)
    {
        // Showing a form again returns the same widget, so it is listed once; a duplicate would be
        // deleted twice in TearDown. Null isn't listed and comes back as null.
        if (W && !FForms.contains(W))
            FForms.append(W);
        // The cast depends on the Q_OBJECT macro in the form classes, which is why the moc output
        // is included at the end.
        return qobject_cast<F *>(W);
    }

    // Registered by address and compared by address in the tests, so both must live as long as the
    // registrations; static members do.
    static inline TKOVObjectFormClassOf<TSysKundeForm> ObjectForm;
    static inline TKOVObjectListFormClassOf<TSysKundeListForm> ListForm;
    QList<QWidget *> FForms;
};

TEST_F(FormRegistryTest, LookupWalksUpRegisteredClassesToTheEntry)
{
    EXPECT_EQ(FSystem->GetObjectFormClass(QStringLiteral("TSysKunde")), &ObjectForm);
    // TSysStorkunde has no entry, so the lookup goes one step up and finds the one of TSysKunde.
    EXPECT_EQ(FSystem->GetListFormClass(QStringLiteral("TSysStorkunde")), &ListForm);
    // Derives straight from the root class and has no entry of its own.
    EXPECT_EQ(FSystem->GetObjectFormClass(QStringLiteral("TSysLeverandoer")), nullptr);
    EXPECT_EQ(FSystem->GetObjectFormClass(QStringLiteral("TKOVForretningsKlasse")), nullptr);
    // An unknown name gives nil as well, without an exception.
    EXPECT_EQ(FSystem->GetListFormClass(QStringLiteral("TNotRegistered")), nullptr);
}

TEST_F(FormRegistryTest, ListFormIsMadeOnceAndGetsTheHint)
{
    // An invented address that the test only compares and never follows; the list further down is
    // made in the same way.
    auto *hint = reinterpret_cast<TKOVHint *>(0x1000);
    auto *form = Track<TSysKundeListForm>(FSystem->ShowListForm(QStringLiteral("TSysStorkunde"), hint, nullptr));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Arg, nullptr);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->ReceivedHint, hint);

    // Both class names lead to the same entry and so to the same form. The null hint isn't passed
    // on, which leaves HintCalls at 1.
    auto *again = Track<TSysKundeListForm>(FSystem->ShowListForm(QStringLiteral("TSysKunde"), nullptr, nullptr));
    EXPECT_EQ(again, form);
    EXPECT_EQ(form->HintCalls, 1);

    auto *list = reinterpret_cast<TKOVObjectList *>(0x2000);
    auto *withList
        = Track<TSysKundeListForm>(FSystem->ShowListFormWithList(QStringLiteral("TSysKunde"), list, nullptr, hint));
    EXPECT_EQ(withList, form);
    EXPECT_EQ(form->ListCalls, 1);
    EXPECT_EQ(form->ReceivedList, list);
    // The hint came along with the list through SetList, so SetHint was not called a second time.
    EXPECT_EQ(form->HintCalls, 1);

    EXPECT_EQ(FSystem->ShowListForm(QStringLiteral("TSysLeverandoer"), hint, nullptr), nullptr);
}

TEST_F(FormRegistryTest, ObjectFormIsReusedForTheObjectItShows)
{
    TSysKunde *kunde = CreateNew<TSysKunde>();
    auto *form = Track<TSysKundeForm>(FSystem->ShowObjectForm(kunde, nullptr));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->CreatedFor, kunde->ObjectID());
    EXPECT_TRUE(form->isVisible());

    // Once the form shows the object through a view of its own, it is found again.
    form->Object = kunde;
    // The view is a child of the form, so it is deleted with the form in TearDown.
    auto *view = new QObject(form);
    kunde->AttachView(view);
    EXPECT_EQ(FSystem->ShowObjectForm(kunde, &ObjectForm), form);

    // Another object gets a form of its own.
    TSysKunde *other = CreateNew<TSysKunde>();
    auto *otherForm = Track<TSysKundeForm>(FSystem->ShowObjectForm(other, nullptr));
    EXPECT_NE(otherForm, form);

    // Detached before the object is freed, since both the view and the form outlive it until
    // TearDown.
    kunde->DetachView(view);
    other->Free();
    kunde->Free();
}

TEST_F(FormRegistryTest, ObjectFormThatFailsToOpenGivesNil)
{
    TSysKunde *kunde = CreateNew<TSysKunde>();
    // The form's constructor throws once, and ShowObjectForm turns that into nil instead of
    // letting the exception out.
    TSysKundeForm::FailNext = true;
    EXPECT_EQ(FSystem->ShowObjectForm(kunde, nullptr), nullptr);
    // Nil for another reason: this class has no form to open, neither of its own nor through an
    // ancestor.
    TSysLeverandoer *leverandoer = CreateNew<TSysLeverandoer>();
    EXPECT_EQ(FSystem->ShowObjectForm(leverandoer, nullptr), nullptr);
    leverandoer->Free();
    kunde->Free();
}

} // namespace KOVSystemClassTest

#include "KOVSystemClassTest.moc"
