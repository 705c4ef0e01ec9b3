#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "modules/main/InstansLaas.h"

namespace InstansLaasTest {

TEST(InstansLaas, OneHolderAtATimeAndNoneAfterItsEndNotEvenThroughItsChildren)
{
    QTemporaryDir mappe;
    ASSERT_TRUE(mappe.isValid());
    const QString sti = mappe.filePath(QStringLiteral("kun_en.lock"));

    std::unique_ptr<TInstansLaas> foerste = TInstansLaas::Tag(sti);
    ASSERT_TRUE(foerste);
    EXPECT_FALSE(TInstansLaas::Tag(sti));

    // A program started while the lock is held (the browser's subprocess, the updater) must not keep it.
    QProcess barn;
    barn.start(QStandardPaths::findExecutable(QStringLiteral("sleep")), {QStringLiteral("30")});
    ASSERT_TRUE(barn.waitForStarted(5000));
    foerste.reset();
    EXPECT_TRUE(TInstansLaas::Tag(sti));
    barn.kill();
    barn.waitForFinished(5000);
}

TEST(InstansLaas, AnOlderCopysLockFileIsRespectedBothWays)
{
    QTemporaryDir mappe;
    ASSERT_TRUE(mappe.isValid());
    const QString sti = mappe.filePath(QStringLiteral("kun_en.lock"));

    {
        QLockFile aeldre(sti);
        aeldre.setStaleLockTime(0);
        ASSERT_TRUE(aeldre.tryLock(0));
        EXPECT_FALSE(TInstansLaas::Tag(sti));
    }
    // The older copy removed its file as it ended.
    const std::unique_ptr<TInstansLaas> laas = TInstansLaas::Tag(sti);
    ASSERT_TRUE(laas);
    QLockFile aeldre(sti);
    aeldre.setStaleLockTime(0);
    EXPECT_FALSE(aeldre.tryLock(0));
}

} // namespace InstansLaasTest
