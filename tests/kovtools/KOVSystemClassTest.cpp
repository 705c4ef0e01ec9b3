#include <functional>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDatabase.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVSystemClass.h"
#include "kovtools/KOVTaskBroker.h"

using namespace KOVMessageBox;

namespace {

// A concrete system object as the application makes one.
class TSysTestSystem : public TKOVSystemKlasse
{
public:
    quint32 KeepAlive(quint32 LastTick) override { return LastTick; }
    static TSysTestSystem *Make() { return new TSysTestSystem; }

protected:
    ~TSysTestSystem() override = default;
};

// One that translates every built-in text, to see which texts pass through TranslateText.
class TSysTranslatingSystem : public TSysTestSystem
{
public:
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
    void SetNavn(const QString &v) { SetField(QStringLiteral("Navn"), FNavn, v); }
    TSysKunde() { ++Alive; }
    QString GetPropertyCaption(const QString &Name) const override
    {
        return Name == QLatin1String("Navn") ? QStringLiteral("Kundens navn") : Name;
    }
    static inline int Alive = 0;

protected:
    ~TSysKunde() override { --Alive; }

private:
    QString FNavn;
};

class TSysStorkunde : public TSysKunde
{
    KOV_CLASS(TSysStorkunde, TSysKunde)

protected:
    ~TSysStorkunde() override = default;
};

class TSysLeverandoer : public TKOVForretningsKlasse
{
    KOV_CLASS(TSysLeverandoer, TKOVForretningsKlasse)

protected:
    ~TSysLeverandoer() override = default;
};

} // namespace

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
        if (FailNext) {
            FailNext = false;
            throw EKOVFrameworkError(QStringLiteral("TSysKundeForm.Create: cannot open"));
        }
    }
    TKOVForretningsKlasse *GetKOVObject() const { return Object; }

    QString CreatedFor;
    TKOVForretningsKlasse *Object = nullptr;
    static inline bool FailNext = false;
};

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

namespace {

// Answers every message box with a preset button and records what was asked.
class TMessageBoxRecorder
{
public:
    explicit TMessageBoxRecorder(int answer = IDOK)
        : Answer(answer)
    {
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &r) {
            Requests.append(r);
            return Answer;
        });
    }
    ~TMessageBoxRecorder() { SetMessageBoxHook({}); }

    int Answer;
    QList<TKOVMessageBoxRequest> Requests;
};

// Runs fn on the next modal widget other than notThis, as soon as it is up.
void OnModal(std::function<void(QWidget *)> fn, QWidget *notThis = nullptr)
{
    auto *timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, fn, notThis] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == notThis)
            return;
        timer->stop();
        timer->deleteLater();
        fn(modal);
    });
    timer->start();
}

bool ShowActive(QWidget *w)
{
    w->show();
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
}

class SystemClassTest : public ::testing::Test
{
protected:
    void SetUp() override { System = TSysTestSystem::Make(); }
    void TearDown() override
    {
        SetSystemObject(nullptr);
        System->Free();
    }

    TSysTestSystem *System = nullptr;
};

// ---------------------------------------------------------------------------------------------------
// Construction, published properties and the password

TEST_F(SystemClassTest, StartsWithUndefinedValuesAndNoConnections)
{
    EXPECT_TRUE(System->UndefinedValues());
    EXPECT_EQ(System->DatabaseCount(), 0);
    EXPECT_EQ(System->GetPropertyByName(QStringLiteral("UndefinedValues")).toInt(), 1);
}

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
    System->SetPropertyByName(QStringLiteral("UserName"), QStringLiteral("bruger1"));
    EXPECT_EQ(System->UserName(), QStringLiteral("bruger1"));
    EXPECT_EQ(System->GetPropertyByName(QStringLiteral("UserName")).toString(), QStringLiteral("bruger1"));
    QString value;
    System->GetUserName(QStringLiteral("any alias"), value);
    EXPECT_EQ(value, QStringLiteral("bruger1"));
}

TEST_F(SystemClassTest, PassWordIsNeitherPublishedNorReachableByName)
{
    System->SetPassWord(QStringLiteral("hemmelig"));

    const QStringList names = TKOVSystemKlasse::StaticClass()->GetPropertyNames();
    EXPECT_TRUE(names.contains(QStringLiteral("UserName")));
    EXPECT_FALSE(names.contains(QStringLiteral("PassWord"), Qt::CaseInsensitive));
    EXPECT_EQ(TKOVSystemKlasse::StaticClass()->FindProperty(u"PassWord"), nullptr);
    EXPECT_TRUE(VarIsNull(System->GetPropertyByName(QStringLiteral("PassWord"))));
    EXPECT_THROW(System->SetPropertyByName(QStringLiteral("PassWord"), QStringLiteral("x")), Exception);
    EXPECT_EQ(System->PassWord(), QStringLiteral("hemmelig"));

    // Copying a system object's properties leaves the password behind.
    TSysTestSystem *other = TSysTestSystem::Make();
    other->SetPassWord(QStringLiteral("andet"));
    System->Assign(other);
    EXPECT_EQ(System->PassWord(), QStringLiteral("hemmelig"));
    other->Free();

    QString value;
    System->GetPassWord(QStringLiteral("any alias"), value);
    EXPECT_EQ(value, QStringLiteral("hemmelig"));
}

// ---------------------------------------------------------------------------------------------------
// Database connections per alias

class AliasDatabaseTest : public SystemClassTest
{
protected:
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
    static void TearDownTestSuite()
    {
        for (const char *alias : {"SysTest", "SysAccess", "SysBroken"})
            Session()->DeleteAlias(QString::fromLatin1(alias));
    }
};

TEST_F(AliasDatabaseTest, NewConnectionCarriesTheLogOnAndIsConnected)
{
    System->SetUserName(QStringLiteral("bruger1"));
    System->SetPassWord(QStringLiteral("hemmelig"));
    TDatabase *db = System->OpenAliasDatabase(QStringLiteral("SysTest"), QStringLiteral("XSysTest"));
    ASSERT_NE(db, nullptr);
    EXPECT_TRUE(db->Connected());
    EXPECT_EQ(db->AliasName(), QStringLiteral("SysTest"));
    EXPECT_EQ(db->DatabaseName(), QStringLiteral("XSysTest"));
    EXPECT_FALSE(db->LoginPrompt());
    EXPECT_EQ(db->ParamValue(QStringLiteral("USER NAME")), QStringLiteral("bruger1"));
    EXPECT_EQ(db->ParamValue(QStringLiteral("PASSWORD")), QStringLiteral("hemmelig"));
    EXPECT_EQ(db->TransIsolation(), tiReadCommitted);
}

TEST_F(AliasDatabaseTest, SameAliasGivesTheCachedConnectionUnchanged)
{
    TDatabase *db = System->GetAliasDatabase(QStringLiteral("SysTest"), QStringLiteral("XSysTest"), false);
    EXPECT_FALSE(db->Connected());
    // Any database name, other case of the alias: the same connection, still not connected.
    EXPECT_EQ(System->GetAliasDatabase(QStringLiteral("SYSTEST"), QString(), true), db);
    EXPECT_FALSE(db->Connected());
    EXPECT_EQ(System->GetAliasDatabase(QStringLiteral("systest"), QStringLiteral("xsystest"), true), db);
    // Another database name on the alias is a connection of its own.
    TDatabase *second = System->GetAliasDatabase(QStringLiteral("SysTest"), QStringLiteral("XAndet"), false);
    EXPECT_NE(second, db);
    EXPECT_EQ(System->DatabaseCount(), 2);
}

TEST_F(AliasDatabaseTest, AccessDriverReadsDirtyAndKeepsTheConnection)
{
    TDatabase *db = System->GetAliasDatabase(QStringLiteral("SysAccess"), QStringLiteral("XSysAccess"), false);
    EXPECT_EQ(db->TransIsolation(), tiDirtyRead);
    EXPECT_TRUE(db->KeepConnection());
}

TEST_F(AliasDatabaseTest, FailedConnectStaysCachedUnconnected)
{
    EXPECT_THROW(System->OpenAliasDatabase(QStringLiteral("SysBroken"), QStringLiteral("XSysBroken")), EDatabaseError);
    ASSERT_EQ(System->DatabaseCount(), 1);
    TDatabase *db = System->OpenAliasDatabase(QStringLiteral("SysBroken"), QString());
    ASSERT_NE(db, nullptr);
    EXPECT_FALSE(db->Connected());
}

TEST_F(AliasDatabaseTest, ConnectionsGoWithTheSystemObject)
{
    TSysTestSystem *system = TSysTestSystem::Make();
    TDatabase *db = system->OpenAliasDatabase(QStringLiteral("SysTest"), QStringLiteral("XSysFree"));
    ASSERT_TRUE(db->Connected());
    EXPECT_EQ(Session()->FindDatabase(QStringLiteral("XSysFree")), db);
    system->Free();
    EXPECT_EQ(Session()->FindDatabase(QStringLiteral("XSysFree")), nullptr);
}

// ---------------------------------------------------------------------------------------------------
// Error texts

struct TextCase
{
    int Code;
    const char *Text; // UTF-8; empty: the text stays empty
};

class ErrorTextTest : public SystemClassTest, public ::testing::WithParamInterface<TextCase>
{ };

TEST_P(ErrorTextTest, FillsTheTextOfTheCode)
{
    const TextCase &c = GetParam();
    TKOVError error;
    error.SetCode(c.Code);
    System->GetErrorText(&error);
    EXPECT_EQ(error.Title(), QStringLiteral("Fejl"));
    EXPECT_EQ(error.Text(), QString::fromUtf8(c.Text));
}

INSTANTIATE_TEST_SUITE_P(Codes, ErrorTextTest,
    ::testing::Values(TextCase{1, "Datoen er ugyldig"}, TextCase{2, "Mere end ét objekt fundet"},
        TextCase{4, "Klokkeslæt ugyldigt"},
        TextCase{7, "En anden bruger har foretaget opdatering til objektet. Ønsker du at genopfriske?"},
        TextCase{24, "ObjectID not available in import"}, TextCase{43, "Kan ikke slette denne kontrol"},
        TextCase{50, "Det var ikke muligt at etablere kontakt til applikations-serveren"},
        // codes the application fills
        TextCase{0, ""}, TextCase{44, ""}, TextCase{45, ""}, TextCase{49, ""}, TextCase{54, ""}, TextCase{1001, ""}));

TEST_F(SystemClassTest, ErrorTextKeepsTitleAndTextAlreadyThere)
{
    TKOVError error;
    error.SetCode(1);
    error.SetTitle(QStringLiteral("Advarsel"));
    error.SetText(QStringLiteral("Egen tekst"));
    System->GetErrorText(&error);
    EXPECT_EQ(error.Title(), QStringLiteral("Advarsel"));
    EXPECT_EQ(error.Text(), QStringLiteral("Egen tekst"));
}

struct FieldCase
{
    int Code;
    const char *Text;
    const char *Translated;
};

class FieldErrorTextTest : public ::testing::TestWithParam<FieldCase>
{ };

// The caption comes from the erroneous class; the translation covers the text up to the caption.
TEST_P(FieldErrorTextTest, NamesTheFieldByItsCaption)
{
    const FieldCase &c = GetParam();
    TKOVError error;
    error.SetCode(c.Code);
    error.SetErrClass(TSysKunde::StaticClass());
    error.SetPropertyName(QStringLiteral("Navn"));

    TSysTestSystem *plain = TSysTestSystem::Make();
    plain->GetErrorText(&error);
    EXPECT_EQ(error.Text(), QString::fromUtf8(c.Text));
    plain->Free();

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

INSTANTIATE_TEST_SUITE_P(Codes, FieldErrorTextTest,
    ::testing::Values(FieldCase{51, "Feltet [Kundens navn] skal udfyldes", "<Feltet [Kundens navn>] skal udfyldes"},
        FieldCase{52, "Feltet [Kundens navn] må ikke udfyldes", "<Feltet [Kundens navn>] må ikke udfyldes"},
        FieldCase{53, "Ugyldig værdi i feltet [Kundens navn]", "<Ugyldig værdi i feltet [Kundens navn>]"}));

TEST_F(SystemClassTest, FieldErrorWithoutClassUsesThePropertyName)
{
    TKOVError error;
    error.SetCode(51);
    error.SetPropertyName(QStringLiteral("kontoNr"));
    System->GetErrorText(&error);
    EXPECT_EQ(error.Text(), QStringLiteral("Feltet [kontoNr] skal udfyldes"));
}

TEST_F(SystemClassTest, CaptionLookupLeavesNoObjectBehind)
{
    const int alive = TSysKunde::Alive;
    TKOVError error;
    error.SetCode(52);
    error.SetErrClass(TSysKunde::StaticClass());
    error.SetPropertyName(QStringLiteral("Navn"));
    System->GetErrorText(&error);
    EXPECT_EQ(TSysKunde::Alive, alive);
}

// ---------------------------------------------------------------------------------------------------
// ShowError and the message boxes

TEST_F(SystemClassTest, ShowErrorShowsTheTextWithExclamationWhenStyleIsZero)
{
    TMessageBoxRecorder boxes(IDOK);
    std::unique_ptr<TKOVError> error(TKOVError::CreateCode(QString(), 3, QString()));
    EXPECT_EQ(System->ShowError(error.get(), nullptr), IDOK);
    ASSERT_EQ(boxes.Requests.size(), 1);
    EXPECT_FALSE(boxes.Requests[0].HasDetails);
    EXPECT_EQ(boxes.Requests[0].Text, QStringLiteral("Ingen objekt fundet"));
    EXPECT_EQ(boxes.Requests[0].Caption, QStringLiteral("Fejl"));
    EXPECT_EQ(boxes.Requests[0].Flags, MB_ICONEXCLAMATION + MB_TASKMODAL + MB_TOPMOST);
    EXPECT_EQ(error->Style(), 48);
}

TEST_F(SystemClassTest, QuestionReturnsTheButtonPressed)
{
    for (int answer : {IDYES, IDNO}) {
        TMessageBoxRecorder boxes(answer);
        std::unique_ptr<TKOVError> error(TKOVError::CreateCode(QString(), 7, QString()));
        error->SetStyle(TKOVError::QuestionStyle);
        EXPECT_EQ(System->ShowError(error.get(), nullptr), answer);
        ASSERT_EQ(boxes.Requests.size(), 1);
        EXPECT_EQ(boxes.Requests[0].Flags, MB_YESNO + MB_ICONQUESTION + MB_TASKMODAL + MB_TOPMOST);
        EXPECT_EQ(error->Style(), TKOVError::QuestionStyle);
    }
}

TEST_F(SystemClassTest, TextWithBarsOpensTheDetailsBox)
{
    TMessageBoxRecorder boxes(IDOK);
    std::unique_ptr<TKOVError> error(
        TKOVError::CreateCode(QString(), 1001, QStringLiteral("Kunne ikke gemme|midt|stak: linje 12")));
    error->SetTitle(QStringLiteral("Serverfejl"));
    EXPECT_EQ(System->ShowError(error.get(), nullptr), IDOK);
    ASSERT_EQ(boxes.Requests.size(), 1);
    EXPECT_TRUE(boxes.Requests[0].HasDetails);
    EXPECT_EQ(boxes.Requests[0].Text, QStringLiteral("Kunne ikke gemme"));
    EXPECT_EQ(boxes.Requests[0].Details, QStringLiteral("stak: linje 12"));
    EXPECT_EQ(boxes.Requests[0].Caption, QStringLiteral("Serverfejl"));
}

TEST_F(SystemClassTest, ErrorTextsComeFromTheGlobalSystemObject)
{
    TSysTestSystem *global = new TSysTranslatingSystem;
    SetSystemObject(global);
    TMessageBoxRecorder boxes;
    std::unique_ptr<TKOVError> error(TKOVError::CreateCode(QString(), 1, QString()));
    System->ShowError(error.get(), nullptr);
    ASSERT_EQ(boxes.Requests.size(), 1);
    EXPECT_EQ(boxes.Requests[0].Text, QStringLiteral("<Datoen er ugyldig>"));
    SetSystemObject(nullptr);
    global->Free();
}

class ShowErrorFocusTest : public SystemClassTest
{
protected:
    void SetUp() override
    {
        SystemClassTest::SetUp();
        auto *layout = new QVBoxLayout(&Form);
        First = new QLineEdit(&Form);
        Tabs = new QTabWidget(&Form);
        layout->addWidget(First);
        layout->addWidget(Tabs);
        Tabs->addTab(new QWidget, QStringLiteral("Side 1"));
        Page2 = new QWidget;
        Tabs->addTab(Page2, QStringLiteral("Side 2"));
        // A tab widget inside page 2, the edit on its second page.
        auto *pageLayout = new QVBoxLayout(Page2);
        Inner = new QTabWidget(Page2);
        pageLayout->addWidget(Inner);
        Inner->addTab(new QWidget, QStringLiteral("Indre 1"));
        InnerPage2 = new QWidget;
        Inner->addTab(InnerPage2, QStringLiteral("Indre 2"));
        Edit = new QLineEdit(InnerPage2);
        ASSERT_TRUE(ShowActive(&Form));
        First->setFocus();
        ASSERT_TRUE(First->hasFocus());
    }

    QWidget Form;
    QLineEdit *First = nullptr;
    QTabWidget *Tabs = nullptr;
    QWidget *Page2 = nullptr;
    QTabWidget *Inner = nullptr;
    QWidget *InnerPage2 = nullptr;
    QLineEdit *Edit = nullptr;
};

TEST_F(ShowErrorFocusTest, MakesTheEnclosingPagesCurrentAndFocusesTheControl)
{
    TMessageBoxRecorder boxes;
    std::unique_ptr<TKOVError> error(TKOVError::CreateCode(QString(), 1, QString()));
    EXPECT_EQ(System->ShowError(error.get(), Edit), IDOK);
    EXPECT_EQ(Tabs->currentWidget(), Page2);
    EXPECT_EQ(Inner->currentWidget(), InnerPage2);
    EXPECT_TRUE(Edit->hasFocus());
    EXPECT_EQ(boxes.Requests.size(), 1);
}

TEST_F(ShowErrorFocusTest, ErrorNotToBeShownOnlyFocuses)
{
    TMessageBoxRecorder boxes;
    TKOVError error; // Show flag off
    error.SetCode(1);
    EXPECT_EQ(System->ShowError(&error, Edit), 0);
    EXPECT_TRUE(Edit->hasFocus());
    EXPECT_TRUE(boxes.Requests.isEmpty());
    EXPECT_TRUE(error.Text().isEmpty());
}

TEST_F(ShowErrorFocusTest, NilErrorOnlyFocuses)
{
    TMessageBoxRecorder boxes;
    EXPECT_EQ(System->ShowError(nullptr, Edit), 0);
    EXPECT_TRUE(Edit->hasFocus());
    EXPECT_TRUE(boxes.Requests.isEmpty());
}

TEST_F(ShowErrorFocusTest, NegativeCodeNeitherFocusesNorShows)
{
    TMessageBoxRecorder boxes;
    std::unique_ptr<TKOVError> error(TKOVError::CreateCode(QString(), -1, QStringLiteral("skjult")));
    EXPECT_EQ(System->ShowError(error.get(), Edit), 0);
    EXPECT_TRUE(First->hasFocus());
    EXPECT_EQ(Tabs->currentIndex(), 0);
    EXPECT_TRUE(boxes.Requests.isEmpty());
}

TEST_F(ShowErrorFocusTest, ControlThatCannotTakeTheFocusOnlyGetsItsPagesShown)
{
    Edit->setEnabled(false);
    System->FocusControl(Edit);
    EXPECT_EQ(Tabs->currentWidget(), Page2);
    EXPECT_EQ(Inner->currentWidget(), InnerPage2);
    EXPECT_TRUE(First->hasFocus());
}

// FocusError finds the control through the object form's controller and gives back its reference.
TEST_F(ShowErrorFocusTest, FocusErrorFocusesTheControlBoundToTheProperty)
{
    TSysKunde *kunde = CreateNew<TSysKunde>();
    const int refs = TaskBroker()->GetRefCount(kunde);
    QString askedProperty;
    SetBoundControlFinder([&](QWidget *form, TKOVForretningsKlasse *obj, const QString &name) -> QWidget * {
        askedProperty = name;
        return form == &Form && obj == kunde ? Edit : nullptr;
    });
    TMessageBoxRecorder boxes;
    kunde->SetErrorText(QStringLiteral("Navn"), 51, QString());

    EXPECT_EQ(System->FocusError(&Form, kunde), IDOK);
    EXPECT_EQ(askedProperty, QStringLiteral("Navn"));
    EXPECT_TRUE(Edit->hasFocus());
    EXPECT_EQ(TaskBroker()->GetRefCount(kunde), refs);
    ASSERT_EQ(boxes.Requests.size(), 1);
    EXPECT_EQ(boxes.Requests[0].Text, QStringLiteral("Feltet [Kundens navn] skal udfyldes"));

    // The exception overloads show the error the exception carries.
    EKOVException e(QStringLiteral("gem"), kunde->Error());
    First->setFocus();
    EXPECT_EQ(System->FocusError(&Form, nullptr, e), IDOK);
    EXPECT_TRUE(Edit->hasFocus());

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
    error->SetErrObjectID(QStringLiteral("no-such-id"));
    EXPECT_EQ(System->FocusError(&Form, error.get()), IDOK);
    EXPECT_FALSE(asked);
    EXPECT_TRUE(First->hasFocus());
    EXPECT_EQ(System->FocusError(&Form, static_cast<TKOVError *>(nullptr)), 0);
    EXPECT_EQ(boxes.Requests.size(), 1);
    SetBoundControlFinder({});
}

// ---------------------------------------------------------------------------------------------------
// The real boxes, answered by clicking

struct BoxCase
{
    int Flags;
    QMessageBox::StandardButton Click; // NoButton: press Escape
    int Expected;
    QMessageBox::Icon Icon;
    QMessageBox::StandardButton Default;
};

class MessageBoxTest : public ::testing::TestWithParam<BoxCase>
{ };

TEST_P(MessageBoxTest, ButtonsIconAndAnswerFollowTheFlags)
{
    const BoxCase &c = GetParam();
    QString text;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    OnModal([&](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        ASSERT_NE(box, nullptr);
        text = box->text();
        caption = box->windowTitle();
        icon = box->icon();
        defaultButton = box->defaultButton() ? box->standardButton(box->defaultButton()) : QMessageBox::NoButton;
        if (c.Click == QMessageBox::NoButton)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(c.Click)->click();
    });
    EXPECT_EQ(ShowKOVMessageBox(QStringLiteral("Beskeden"), QStringLiteral("Titel"), c.Flags), c.Expected);
    EXPECT_EQ(text, QStringLiteral("Beskeden"));
    EXPECT_EQ(caption, QStringLiteral("Titel"));
    EXPECT_EQ(icon, c.Icon);
    EXPECT_EQ(defaultButton, c.Default);
}

INSTANTIATE_TEST_SUITE_P(Flags, MessageBoxTest,
    ::testing::Values(BoxCase{MB_OK + MB_ICONHAND, QMessageBox::Ok, IDOK, QMessageBox::Critical, QMessageBox::Ok},
        BoxCase{MB_OK, QMessageBox::NoButton, IDOK, QMessageBox::NoIcon, QMessageBox::Ok},
        BoxCase{MB_OKCANCEL + MB_DEFBUTTON2, QMessageBox::NoButton, IDCANCEL, QMessageBox::NoIcon, QMessageBox::Cancel},
        BoxCase{
            MB_YESNO + MB_ICONQUESTION + MB_TASKMODAL, QMessageBox::No, IDNO, QMessageBox::Question, QMessageBox::Yes},
        BoxCase{MB_YESNOCANCEL + MB_ICONEXCLAMATION + MB_DEFBUTTON3, QMessageBox::Yes, IDYES, QMessageBox::Warning,
            QMessageBox::Cancel},
        BoxCase{MB_ABORTRETRYIGNORE + MB_ICONASTERISK, QMessageBox::Ignore, IDIGNORE, QMessageBox::Information,
            QMessageBox::Abort},
        BoxCase{MB_RETRYCANCEL + MB_TOPMOST, QMessageBox::Retry, IDRETRY, QMessageBox::NoIcon, QMessageBox::Retry}));

TEST(MessagingBoxTest, ShowsTheMessageAndTheDetailsOnlyBehindDetaljer)
{
    QString message;
    QString details;
    QString detailsCaption;
    OnModal([&](QWidget *dialog) {
        message = dialog->findChild<QLabel *>(QStringLiteral("lbMessage"))->text();
        OnModal(
            [&](QWidget *nested) {
                auto *box = qobject_cast<QMessageBox *>(nested);
                ASSERT_NE(box, nullptr);
                details = box->text();
                detailsCaption = box->windowTitle();
                box->button(QMessageBox::Ok)->click();
            },
            dialog);
        dialog->findChild<QPushButton *>(QStringLiteral("pbDetaljer"))->click();
        dialog->findChild<QPushButton *>(QStringLiteral("pbOk"))->click();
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
        RegisterClass(TSysStorkunde::StaticClass());
        RegisterClass(TSysLeverandoer::StaticClass());
        RegisterFormClasses(QStringLiteral("TSysKunde"), &ObjectForm, &ListForm);
        // Never reached: the walk stops below the root class.
        RegisterFormClasses(QStringLiteral("TKOVForretningsKlasse"), &ObjectForm, &ListForm);
    }
    void TearDown() override
    {
        qDeleteAll(Forms);
        SystemClassTest::TearDown();
    }
    template<class F>
    F *Track(QWidget *w)
    {
        if (w && !Forms.contains(w))
            Forms.append(w);
        return qobject_cast<F *>(w);
    }

    static inline TKOVObjectFormClassOf<TSysKundeForm> ObjectForm;
    static inline TKOVObjectListFormClassOf<TSysKundeListForm> ListForm;
    QList<QWidget *> Forms;
};

TEST_F(FormRegistryTest, LookupWalksUpRegisteredClassesToTheEntry)
{
    EXPECT_EQ(System->GetObjectFormClass(QStringLiteral("TSysKunde")), &ObjectForm);
    EXPECT_EQ(System->GetListFormClass(QStringLiteral("TSysStorkunde")), &ListForm);
    // Derives straight from the root class and has no entry of its own.
    EXPECT_EQ(System->GetObjectFormClass(QStringLiteral("TSysLeverandoer")), nullptr);
    EXPECT_EQ(System->GetObjectFormClass(QStringLiteral("TKOVForretningsKlasse")), nullptr);
    EXPECT_EQ(System->GetListFormClass(QStringLiteral("TNotRegistered")), nullptr);
}

TEST_F(FormRegistryTest, ListFormIsMadeOnceAndGetsTheHint)
{
    auto *hint = reinterpret_cast<TKOVHint *>(0x1000);
    auto *form = Track<TSysKundeListForm>(System->ShowListForm(QStringLiteral("TSysStorkunde"), hint, nullptr));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Arg, nullptr);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->ReceivedHint, hint);

    auto *again = Track<TSysKundeListForm>(System->ShowListForm(QStringLiteral("TSysKunde"), nullptr, nullptr));
    EXPECT_EQ(again, form);
    EXPECT_EQ(form->HintCalls, 1);

    auto *list = reinterpret_cast<TKOVObjectList *>(0x2000);
    auto *withList
        = Track<TSysKundeListForm>(System->ShowListFormWithList(QStringLiteral("TSysKunde"), list, nullptr, hint));
    EXPECT_EQ(withList, form);
    EXPECT_EQ(form->ListCalls, 1);
    EXPECT_EQ(form->ReceivedList, list);
    EXPECT_EQ(form->HintCalls, 1);

    EXPECT_EQ(System->ShowListForm(QStringLiteral("TSysLeverandoer"), hint, nullptr), nullptr);
}

TEST_F(FormRegistryTest, ObjectFormIsReusedForTheObjectItShows)
{
    TSysKunde *kunde = CreateNew<TSysKunde>();
    auto *form = Track<TSysKundeForm>(System->ShowObjectForm(kunde, nullptr));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->CreatedFor, kunde->ObjectID());
    EXPECT_TRUE(form->isVisible());

    // Once the form shows the object through a view of its own, it is found again.
    form->Object = kunde;
    auto *view = new QObject(form);
    kunde->AttachView(view);
    EXPECT_EQ(System->ShowObjectForm(kunde, &ObjectForm), form);

    // Another object gets a form of its own.
    TSysKunde *other = CreateNew<TSysKunde>();
    auto *otherForm = Track<TSysKundeForm>(System->ShowObjectForm(other, nullptr));
    EXPECT_NE(otherForm, form);

    kunde->DetachView(view);
    other->Free();
    kunde->Free();
}

TEST_F(FormRegistryTest, ObjectFormThatFailsToOpenGivesNil)
{
    TSysKunde *kunde = CreateNew<TSysKunde>();
    TSysKundeForm::FailNext = true;
    EXPECT_EQ(System->ShowObjectForm(kunde, nullptr), nullptr);
    TSysLeverandoer *leverandoer = CreateNew<TSysLeverandoer>();
    EXPECT_EQ(System->ShowObjectForm(leverandoer, nullptr), nullptr);
    leverandoer->Free();
    kunde->Free();
}

} // namespace

#include "KOVSystemClassTest.moc"
