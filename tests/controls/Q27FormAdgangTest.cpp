/*
 * Checks how the levels registered for a form class decide which user types may read and write
 * there. A table runs pairs of class and user type through the class-level questions and then
 * through an open form, where the write test belongs. The other tests cover user types admitted
 * beyond the level, refused registrations, a registry used on its own and the debug warnings. The
 * registrations belong to the whole process, so a test that tries a refused registration also
 * checks that the class stands as it did before.
 */
#include <QtGlobal>

#include <gtest/gtest.h>

#include "Q27TestForms.h"
#include "Q27TestSystem.h"
#include "controls/Q27FormAdgang.h"

namespace Q27FormAdgangTest {

// One row of the access table. Klasse and Make must name the same form class, which the test
// asserts before it looks at the write access.
struct TAdgangCase
{
    const char *Name;
    TfrmQ27Class Klasse;
    int Brugertype;
    bool Laese;
    bool Skrive;
    // A factory and not a form: the table is built during static initialisation, and a widget
    // needs the application object to exist first.
    TfrmQ27 *(*Make)();
};

template<class F>
TfrmQ27 *Make()
{
    // The caller owns the form; the test puts it in a unique_ptr at once.
    return new F;
}

class Q27FormAdgangTest : public ::testing::TestWithParam<TAdgangCase>
{
protected:
    // Made anew for each row, since gtest builds a fixture object per test, and destroyed only
    // after the form local to the test body.
    TQ27TestSystemScope FScope;
};

TEST_P(Q27FormAdgangTest, ReadAndWriteAccessFollowTheLevelsOfTheClassChain)
{
    const TAdgangCase &c = GetParam();
    // HarAdgang and LandmandOpdateringsAdgang take no user type and go by this one, so it must be
    // set before either is asked.
    FScope.System->Brugertype = c.Brugertype;
    EXPECT_EQ(c.Klasse.HarAdgang(), c.Laese);
    EXPECT_EQ(c.Klasse.HarAdgangForBrugertype(c.Brugertype), c.Laese);

    // The write test belongs to an open form.
    std::unique_ptr<TfrmQ27> form(c.Make());
    ASSERT_EQ(form->Klasse(), c.Klasse);
    EXPECT_EQ(form->LandmandOpdateringsAdgang(), c.Skrive);
}

// A lower user type has more access, and a level admits the types up to and including itself. With
// read 98 and write 12, type 12 reads and writes, 13 still reads but no longer writes, and 99 does
// neither. A class without registration turns this around for reading: even 999 gets in, yet type
// 1 may not write.
const TAdgangCase AdgangCases[] = {
    {"Level90UpTo90", FormClass<TfrmAdgang9090>(), 90, true, true, &Make<TfrmAdgang9090>},
    {"Level90Refuses91", FormClass<TfrmAdgang9090>(), 91, false, false, &Make<TfrmAdgang9090>},
    {"Level90User1", FormClass<TfrmAdgang9090>(), 1, true, true, &Make<TfrmAdgang9090>},
    {"Read98Write12ReadsAt98", FormClass<TfrmAdgang9812>(), 98, true, false, &Make<TfrmAdgang9812>},
    {"Read98Write12WritesAt12", FormClass<TfrmAdgang9812>(), 12, true, true, &Make<TfrmAdgang9812>},
    {"Read98Write12NotWrite13", FormClass<TfrmAdgang9812>(), 13, true, false, &Make<TfrmAdgang9812>},
    {"Read98Write12Refuses99", FormClass<TfrmAdgang9812>(), 99, false, false, &Make<TfrmAdgang9812>},
    {"SubclassInheritsParentLevels", FormClass<TfrmAdgangArvet>(), 90, true, true, &Make<TfrmAdgangArvet>},
    {"SubclassWithOwnLevelsUsesThem", FormClass<TfrmAdgangEgen>(), 31, false, false, &Make<TfrmAdgangEgen>},
    {"SubclassWithOwnLevelsWritesAt21", FormClass<TfrmAdgangEgen>(), 21, true, true, &Make<TfrmAdgangEgen>},
    {"UnregisteredOpenToEveryoneButNeverWritable", FormClass<TfrmUdenAdgang>(), 999, true, false,
        &Make<TfrmUdenAdgang>},
    {"UnregisteredOpenToUserType1", FormClass<TfrmUdenAdgang>(), 1, true, false, &Make<TfrmUdenAdgang>},
};

// The row's name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Levels, Q27FormAdgangTest, ::testing::ValuesIn(AdgangCases),
    [](const auto &Info) { return std::string(Info.param.Name); });

TEST(Q27FormAdgang, LevelsOfAnOpenForm)
{
    TQ27TestSystemScope scope;
    TfrmAdgangEgen egen;
    // These levels explain the rows of the table for this class: 31 is just above the read level
    // 30 and is refused, while 21 is exactly the write level and may write.
    EXPECT_EQ(egen.GetLaeseAdgang(), 30);
    EXPECT_EQ(egen.GetSkriveAdgang(), 21);
    TfrmAdgangArvet arvet;
    EXPECT_EQ(arvet.GetLaeseAdgang(), 90);
    EXPECT_EQ(arvet.GetSkriveAdgang(), 90);
    TfrmUdenAdgang uden;
    // -1 stands for no level found, for reading as well as writing.
    EXPECT_EQ(uden.GetLaeseAdgang(), -1);
    EXPECT_EQ(uden.GetSkriveAdgang(), -1);
}

TEST(Q27FormAdgang, TfrmQ27ItselfIsNeverConsultedAsAnAncestor)
{
    // Even a registration of the base class would not reach its descendants.
    EXPECT_EQ(FormClass<TfrmUdenAdgang>().FindAdgang(), nullptr);
    EXPECT_EQ(TfrmQ27Class(&TfrmQ27Dialog::staticMetaObject).FindAdgang(), nullptr);
    EXPECT_EQ(FormClass<TdlgAdgang1212>().FindAdgang()->GetLaeseAdgang(), 12);
}

TEST(Q27FormAdgang, AFormClassMayAdmitFurtherUserTypes)
{
    TQ27TestSystemScope scope;
    // Both classes must answer alike. Type 60 is refused between the admitted 30 and 70, so 70
    // gets in as a type of its own and not through a higher level.
    for (TfrmQ27Class klasse : {FormClass<TfrmAdgang70>(), FormClass<TfrmAdgang70Arvet>()}) {
        SCOPED_TRACE(klasse.ClassName().toStdString());
        scope.System->Brugertype = 30;
        EXPECT_TRUE(klasse.HarAdgang());
        scope.System->Brugertype = 60;
        EXPECT_FALSE(klasse.HarAdgang());
        scope.System->Brugertype = 70;
        EXPECT_TRUE(klasse.HarAdgang());
    }
    // The base rule alone, asked with the type directly, does not admit 70.
    EXPECT_FALSE(FormClass<TfrmAdgang70>().HarAdgangForBrugertype(70));
}

// The arguments are the user type, the read level and the write level. Type 50 passes with write
// level 10, and 51 fails at read level 50 although the write level is 999.
TEST(Q27FormAdgang, AccessRuleIgnoresTheWriteLevel)
{
    const TfrmQ27Class klasse = FormClass<TfrmUdenAdgang>();
    EXPECT_TRUE(klasse.AdgangTilladt(50, -1, 10));
    EXPECT_TRUE(klasse.AdgangTilladt(50, 50, 10));
    EXPECT_FALSE(klasse.AdgangTilladt(51, 50, 999));
}

TEST(Q27FormAdgang, ReadLevelBelowWriteLevelIsRefusedWithTheClassName)
{
    try {
        // With read 12 and write 90 a user of type 50 could write in a form he may not read, so
        // the pair is refused.
        RegistrerFormAdgang(FormClass<TfrmUdenAdgang>(), 12, 90);
        FAIL() << "no exception";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(),
            QStringLiteral("Form klassen \"TfrmUdenAdgang\" kan ikke registreres med lavere "
                           "læseadgang end skriveadgang"));
    }
    // The refused call must leave no entry behind, as other tests count on this class being
    // unregistered.
    EXPECT_EQ(FormClass<TfrmUdenAdgang>().FindAdgang(), nullptr);
}

TEST(Q27FormAdgang, SecondRegistrationOfAClassFailsAndKeepsTheFirst)
{
    // The levels 99 differ from the registered 90, so an entry replaced in spite of the exception
    // would show in the next line.
    EXPECT_THROW(RegistrerFormAdgang(FormClass<TfrmAdgang9090>(), 99, 99), Exception);
    EXPECT_EQ(FormClass<TfrmAdgang9090>().FindAdgang()->GetLaeseAdgang(), 90);
}

TEST(Q27FormAdgang, RegistryKeysEntriesByClassName)
{
    // A registry of its own starts empty, so a class already registered for the process can be
    // entered here with other levels.
    TQ27FormAdgang registry;
    EXPECT_EQ(registry.Find(&TfrmAdgang9090::staticMetaObject), nullptr);
    registry.Registrer(&TfrmAdgang9090::staticMetaObject, 99, 98);
    // The registry takes over the entry. One built from the class alone has -1 for both levels, as
    // the checks further down show.
    registry.TilfoejAdgang(std::make_unique<TAdgang>(&TfrmAdgang9812::staticMetaObject));
    EXPECT_EQ(registry.Count(), 2);
    const TAdgang *a = registry.Find(&TfrmAdgang9090::staticMetaObject);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetFormKlasse(), &TfrmAdgang9090::staticMetaObject);
    EXPECT_EQ(a->GetLaeseAdgang(), 99);
    EXPECT_EQ(a->GetSkriveAdgang(), 98);
    const TAdgang *b = registry.Find(&TfrmAdgang9812::staticMetaObject);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetLaeseAdgang(), -1);
    EXPECT_EQ(b->GetSkriveAdgang(), -1);
    // The registry looks up the class itself only; ancestors are the form class's business.
    EXPECT_EQ(registry.Find(&TfrmAdgangArvet::staticMetaObject), nullptr);
    try {
        // Equal levels are a valid pair, so it is the repeated class alone that is refused here.
        registry.Registrer(&TfrmAdgang9090::staticMetaObject, 1, 1);
        FAIL() << "no exception";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Duplicates not allowed"));
    }
    EXPECT_EQ(registry.Find(&TfrmAdgang9090::staticMetaObject)->GetLaeseAdgang(), 99);
}

// A missing registration is easy to overlook: it opens the form to every user. Debug builds say so.
TEST(Q27FormAdgang, DeclaredFormClassesWithoutRegistrationAreListed)
{
    const QStringList missing = FormKlasserUdenAdgang();
    EXPECT_TRUE(missing.contains(QStringLiteral("TfrmUdenAdgang")));
    EXPECT_TRUE(missing.contains(QStringLiteral("TdlgUdenAdgang")));
    EXPECT_FALSE(missing.contains(QStringLiteral("TfrmAdgang9090")));
    EXPECT_FALSE(missing.contains(QStringLiteral("TfrmAdgang70")));
}

#ifndef NDEBUG
// Global because a Qt message handler is a plain function without room for a context of its own.
QStringList CapturedWarnings;

void CaptureWarnings(QtMsgType Type, const QMessageLogContext &, const QString &Message)
{
    if (Type == QtWarningMsg)
        CapturedWarnings.append(Message);
}
#endif

TEST(Q27FormAdgang, DebugBuildsWarnOfFormClassesWithoutRegistration)
{
#ifdef NDEBUG
    GTEST_SKIP() << "release build";
#else
    CapturedWarnings.clear();
    // The handler counts for the whole process, so the previous one is kept and put back before
    // the assertions, where a failing ASSERT would leave the test early.
    const QtMessageHandler previous = qInstallMessageHandler(CaptureWarnings);
    // Called before a form is opened, since the checks below expect its single message, naming
    // both classes, to be the first one captured.
    AdvarOmFormKlasserUdenAdgang();
    {
        // Opening such a form warns once for its class.
        TfrmUdenAdgang first;
        first.CompleteLoading();
        TfrmUdenAdgang second;
        second.CompleteLoading();
        TfrmAdgang9090 registered;
        registered.CompleteLoading();
    }
    qInstallMessageHandler(previous);
    ASSERT_GE(CapturedWarnings.size(), 1);
    EXPECT_TRUE(CapturedWarnings.first().contains(QStringLiteral("TfrmUdenAdgang")));
    EXPECT_TRUE(CapturedWarnings.first().contains(QStringLiteral("TdlgUdenAdgang")));
    // At most one and not exactly one: the warning comes once for a class, and a form of it opened
    // earlier in the same run may have used it up.
    EXPECT_LE(CapturedWarnings.filter(QStringLiteral("TfrmUdenAdgang has no access registration")).size(), 1);
    EXPECT_TRUE(CapturedWarnings.filter(QStringLiteral("TfrmAdgang9090")).isEmpty());
#endif
}

} // namespace Q27FormAdgangTest
