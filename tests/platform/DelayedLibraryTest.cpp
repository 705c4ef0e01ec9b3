#include <cstring>

#include <gtest/gtest.h>

#include "platform/DelayedLibrary.h"

namespace DelayedLibraryTest {

TEST(DelayedLibrary, OpensASystemLibraryByNameAndFindsItsFunctions)
{
    const TDelayedLibrary library("libc.so.6");
    decltype(&std::strlen) length = nullptr;
    library.Resolve(length, "strlen");
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(length("Kasse"), 5u);
}

TEST(DelayedLibrary, RefusesPathsAndReportsWhatIsMissing)
{
    // A path would open whatever file lies there; a missing library or function is an error, never a null.
    for (const char *name : {"/usr/lib/x86_64-linux-gnu/libc.so.6", "./libc.so.6", "", "libq27-ingen.so.1"}) {
        EXPECT_THROW(TDelayedLibrary library(name), EDelayedLibraryError) << name;
    }
    const TDelayedLibrary library("libc.so.6");
    decltype(&std::strlen) function = nullptr;
    try {
        library.Resolve(function, "q27_ingen_funktion");
        ADD_FAILURE() << "a missing function was resolved";
    } catch (const EDelayedLibraryError &E) {
        EXPECT_TRUE(E.Message().contains(QLatin1String("q27_ingen_funktion"))) << E.what();
    }
    EXPECT_EQ(function, nullptr);
}

TEST(DelayedLibrary, OpensTheProgramsOwnModulesFromItsFolderOnly)
{
    // The chart module that the build puts beside the test programs, as beside the client.
    const TDelayedLibrary modul = TDelayedLibrary::BesideProgram(QStringLiteral("libq27diagram.so"));
    void *(*entry)(void *) = nullptr;
    modul.Resolve(entry, "Q27NyChartTegning");
    EXPECT_NE(entry, nullptr);
    // Only a file name: a path, even one that stays in the folder, is refused; a missing module is an error.
    for (const char *name : {"../libq27diagram.so", "./libq27diagram.so", "", "libq27-ingen.so"}) {
        EXPECT_THROW(TDelayedLibrary::BesideProgram(QString::fromLatin1(name)), EDelayedLibraryError) << name;
    }
}

} // namespace DelayedLibraryTest
