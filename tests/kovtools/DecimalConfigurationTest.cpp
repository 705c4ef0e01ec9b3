/*
 * Checks one registered class through the ways its values travel: typed accessors, Assign from
 * another object, and access by property name. Objects come either from the class registry and end
 * with DestroyUnregistered, or from CreateNew and end with TKOVForretningsKlasse::Free. Each test
 * makes its own objects, so no value passes from one test to the next.
 */
#include <gtest/gtest.h>

#include "KOVTestClasses.h"
#include "kovtools/DecimalConfiguration.h"
#include "kovtools/KOVClassRegistration.h"

namespace DecimalConfigurationTest {

// Made by class name, as the only user of the class does.
TDecimalConfiguration *MakeByName()
{
    // Registration precedes the lookup, so the name is found whichever test runs first. An object
    // of another class makes the cast, and so the result, null.
    RegisterKOVToolsClasses();
    const TKOVClass *cls = GetClass(u"TDecimalConfiguration");
    if (!cls)
        return nullptr;
    return dynamic_cast<TDecimalConfiguration *>(cls->Create());
}

TEST(DecimalConfigurationTest, NewObjectHasOpenRangeAndNoDecimals)
{
    TDecimalConfiguration *config = MakeByName();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->fromValue(), -1e125);
    EXPECT_EQ(config->toValue(), -1e125);
    EXPECT_EQ(config->numberOfDecimals(), 0);
    EXPECT_EQ(config->handling(), 0);
    config->DestroyUnregistered();
}

TEST(DecimalConfigurationTest, AssignCopiesFromAnotherConfigurationWithNotices)
{
    TDecimalConfiguration *source = CreateNew<TDecimalConfiguration>();
    TDecimalConfiguration *target = CreateNew<TDecimalConfiguration>();
    source->SetfromValue(10);
    source->SettoValue(99.5);
    source->SetnumberOfDecimals(2);
    source->Sethandling(3);

    // The recorder joins after the source is filled and watches the target alone, so its notices
    // stem from Assign.
    TNoticeRecorder recorder;
    target->AttachView(&recorder);
    target->Assign(source);
    EXPECT_EQ(target->fromValue(), 10);
    EXPECT_EQ(target->toValue(), 99.5);
    EXPECT_EQ(target->numberOfDecimals(), 2);
    EXPECT_EQ(target->handling(), 3);
    // Through the setters, in order.
    QStringList changed;
    for (const auto &notice : recorder.Notices) {
        if (notice.Kind == KOVNotice::Changed)
            changed.append(notice.PropertyName);
    }
    EXPECT_EQ(changed,
        (QStringList{QStringLiteral("fromValue"), QStringLiteral("toValue"), QStringLiteral("numberOfDecimals"),
            QStringLiteral("handling")}));
    // Detached before the target is freed, so the freeing sends nothing to the recorder.
    target->DetachView(&recorder);
    TKOVForretningsKlasse::Free(source);
    TKOVForretningsKlasse::Free(target);
}

TEST(DecimalConfigurationTest, AssignFromAnotherClassChangesNothing)
{
    TDecimalConfiguration *target = CreateNew<TDecimalConfiguration>();
    // 4 differs from the initial 0, so a reset by Assign would show as well as a copy.
    target->SetnumberOfDecimals(4);
    TTestPerson *person = CreateNew<TTestPerson>();
    target->Assign(person);
    target->Assign(nullptr);
    EXPECT_EQ(target->numberOfDecimals(), 4);
    EXPECT_EQ(target->fromValue(), -1e125);
    TKOVForretningsKlasse::Free(person);
    TKOVForretningsKlasse::Free(target);
}

TEST(DecimalConfigurationTest, PropertiesAreReadAndWrittenByName)
{
    TDecimalConfiguration *config = CreateNew<TDecimalConfiguration>();
    config->SetPropertyByName(QStringLiteral("numberOfDecimals"), 3);
    config->SetPropertyByName(QStringLiteral("toValue"), 12.5);
    EXPECT_EQ(config->numberOfDecimals(), 3);
    EXPECT_EQ(config->GetPropertyByName(QStringLiteral("toValue")).toDouble(), 12.5);
    // The class's own four names end the list, after any inherited ones; with six names, mid(2)
    // would return these four.
    EXPECT_EQ(config->ClassType()->PropertyNames().mid(config->ClassType()->PropertyNames().size() - 4),
        (QStringList{QStringLiteral("fromValue"), QStringLiteral("toValue"), QStringLiteral("numberOfDecimals"),
            QStringLiteral("handling")}));
    TKOVForretningsKlasse::Free(config);
}

} // namespace DecimalConfigurationTest
