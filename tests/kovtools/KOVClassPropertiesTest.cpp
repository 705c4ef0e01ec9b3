/*
 * Checks that a class record gathers its properties lazily: adders registered while the class is
 * declared run at the first property read, once, with the parent's properties placed ahead of the
 * child's. The first test reads two classes declared with the builder macros, where a counting
 * adder shows when the table runs. The second builds its own parent and child records and lets
 * eight threads race for the first read.
 */
#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "kovtools/KOVClassBuilder.h"

namespace KOVClassPropertiesTest {

// A root class and a child that redeclares one of its properties and adds more around a table of them.
class TDyr : public TObject
{
    KOV_ROOT_CLASS(TDyr)
public:
    QString Navn() const { return FNavn; }
    int Alder() const { return FAlder; }

    QString FNavn = QStringLiteral("Bella");
    int FAlder = 4;
};

class TKo : public TDyr
{
    KOV_CLASS(TKo, TDyr)
public:
    double FYdelse = 31.5;
    int FKalve = 2;
};

struct TTabelFelt
{
    const char *Navn;
};

// Shared by the whole process, so the first test's check for 0 holds only while nothing has read
// TKo's properties before it.
std::atomic<int> TabelKald = 0;

// A table's properties, as the generated members add theirs: the calls are counted.
void TilfoejTabel(TKOVClass *Class, const TTabelFelt *Felter, std::size_t Antal)
{
    ++TabelKald;
    Class->ReserveProperties(qsizetype(Antal));
    for (std::size_t k = 0; k < Antal; ++k) {
        auto prop = std::make_unique<TKOVPropInfo>();
        prop->Name = QString::fromLatin1(Felter[k].Navn);
        prop->Kind = TTypeKind::tkInteger;
        Class->AddProperty(std::move(prop));
    }
}

constexpr TTabelFelt kTabel[] = {{"Laktation"}, {"Gruppe"}};

KOV_BEGIN_ROOT_CLASS(TDyr).ReadOnly("Navn", &TDyr::Navn).ReadOnly("Alder", &TDyr::Alder);
KOV_END_CLASS

KOV_BEGIN_CLASS(TKo, TDyr)
    .Field("Ydelse", &TKo::FYdelse)
    .Properties(TilfoejTabel, kTabel, std::size(kTabel))
    .Field("ALDER", &TKo::FKalve)
    .Type("Word");
KOV_END_CLASS

QStringList Navne(const TKOVClass *Class)
{
    QStringList names;
    for (const TKOVPropInfo *prop : Class->Properties())
        names << prop->Name;
    return names;
}

TEST(KOVClassPropertiesTest, ThePropertiesArePlacedAtTheFirstReadInDeclarationOrderAfterTheParents)
{
    const TKOVClass *ko = TKo::StaticClass();
    // Made, but no property read yet: the table has not run.
    EXPECT_EQ(TabelKald.load(), 0);

    // The redeclared "Alder" keeps the parent's place and takes the new spelling and type.
    EXPECT_EQ(Navne(ko), (QStringList{"Navn", "ALDER", "Ydelse", "Laktation", "Gruppe"}));
    EXPECT_EQ(TabelKald.load(), 1);
    // The lookup ignores case: "alder" finds the property spelled "ALDER".
    const TKOVPropInfo *alder = ko->FindProperty(u"alder");
    ASSERT_NE(alder, nullptr);
    EXPECT_EQ(alder->TypeName(), QStringLiteral("Word"));
    TKo kalv;
    // 2 is FKalve, which the child's "ALDER" is bound to; the parent's getter would give 4 from
    // FAlder.
    EXPECT_EQ(alder->Get(&kalv).toInt(), 2);
    EXPECT_EQ(ko->PropertyNames().size(), 5);
    EXPECT_EQ(TabelKald.load(), 1);

    // The parent answers its own, unchanged.
    EXPECT_EQ(Navne(TDyr::StaticClass()), (QStringList{"Navn", "Alder"}));
    // The same object read through the parent's record still goes to Alder(), hence 4.
    EXPECT_EQ(TDyr::StaticClass()->FindProperty(u"Alder")->Get(&kalv).toInt(), 4);
}

TEST(KOVClassPropertiesTest, ReadersOnSeveralThreadsAtOnceSeeTheWholeRecordPlacedOnce)
{
    TKOVClass parent(QStringLiteral("TForaeldre"), nullptr, nullptr);
    auto egen = std::make_unique<TKOVPropInfo>();
    egen->Name = QStringLiteral("Nummer");
    parent.AddProperty(std::move(egen));
    TKOVClass child(QStringLiteral("TBarn"), &parent, nullptr);
    std::atomic<int> kald = 0;
    // The adder keeps a reference to kald and runs later, on whichever thread reads first.
    child.AddProperties([&kald](TKOVClass *Class) {
        ++kald;
        for (int k = 0; k < 200; ++k) {
            auto prop = std::make_unique<TKOVPropInfo>();
            prop->Name = QStringLiteral("Felt%1").arg(k);
            Class->AddProperty(std::move(prop));
        }
    });

    std::atomic<bool> start = false;
    // Each thread writes its own element only, and the elements are read after the joins, so no
    // lock is needed.
    std::vector<int> set(8, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            // Spinning until the flag is set makes the first reads overlap.
            while (!start.load()) { }
            // "Felt199" is added last, so a reader let in too early would miss it and store -1.
            set[t] = child.FindProperty(u"felt199") ? int(child.Properties().size()) : -1;
        });
    start = true;
    for (std::thread &thread : threads)
        thread.join();

    EXPECT_EQ(kald.load(), 1);
    // One property from the parent plus 200 from the adder.
    for (int size : set)
        EXPECT_EQ(size, 201);
    EXPECT_EQ(child.Properties().first()->Name, QStringLiteral("Nummer"));
}

} // namespace KOVClassPropertiesTest
