// A line of the income disposition: it keeps the server's nulls and shares its scale; it owns the slider
// of its scale, and neither order of destruction of line and grid frees a destroyed slider; a new slider
// frees the one held before; Assign and loads leave the slider alone.

#include <memory>

#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "client/opgoerelsebilleder/OpgoerelsebillederTestValues.h"
#include "controls/Q27XTrackBar.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_i.h"
#include "modules/opgoerelsebilleder/businessclasses/IndkomstDisponeringLinieStateCO.h"

namespace IndkomstDisponeringLinieStateCOTest {

using namespace statecotests;
using namespace opgoerelsebilleder;
using opgoerelsebilledertest::IndkomstLinie;
using TLinie = TIndkomstDisponeringLinieStateCO;
using TValue = TIndkomstDisponeringLinieState;

TEST(IndkomstDisponeringLinieStateCO, ALineKeepsTheServersNullsAndSharesItsScale)
{
    const auto value = FromJson<TValue>(IndkomstLinie(2, 5));
    TLoose<TLinie> linie = Loaded<TLinie>(value);
    EXPECT_EQ(linie->ObjectID(), QStringLiteral("lø2005"));
    EXPECT_EQ(linie->linieTekst(), QStringLiteral("Linie Ω2005"));
    EXPECT_EQ(linie->vaerdi1(), 2005.5);
    EXPECT_EQ(linie->vaerdi2(), TQ27CorbaObject::NullFloat);
    EXPECT_EQ(linie->vaerdi4(), -2005.75);
    EXPECT_EQ(linie->antalDec4(), 3);
    EXPECT_TRUE(linie->harSkalaFelt());
    EXPECT_EQ(linie->skala(), value->skala());
    EXPECT_EQ(linie->skala()->aktuelSkala(), 5);

    TLoose<TLinie> kopi = MakeLoose<TLinie>();
    kopi->SetObjectID(QStringLiteral("k1"));
    kopi->Assign(linie.get());
    EXPECT_EQ(kopi->skala(), value->skala());
    EXPECT_EQ(kopi->vaerdi2(), TQ27CorbaObject::NullFloat);
    EXPECT_EQ(kopi->kolTekst1(), QStringLiteral("kr Ω"));
}

// Line first, grid first, a slider taken from its grid, no slider: the slider is freed once, by whoever
// goes first, and the grid keeps no destroyed child.
TEST(IndkomstDisponeringLinieStateCO, NeitherOrderOfDestructionFreesADestroyedSlider)
{
    const struct
    {
        const char *Navn;
        bool MedSkyder;
        bool GitterFoerst;
        bool UdenForaelder;
    } cases[] = {
        {"the line goes first", true, false, false},
        {"the grid goes first", true, true, false},
        {"the slider has lost its parent", true, false, true},
        {"the line has no slider", false, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        auto gitter = std::make_unique<QWidget>();
        TNew<TLinie> linie = MakeNew<TLinie>();
        QPointer<TQ27XTrackBar> skyder;
        if (c.MedSkyder) {
            skyder = new TQ27XTrackBar(gitter.get());
            skyder->SetPropertyName(QStringLiteral("Skyder"));
            skyder->SetObject(linie.get());
            linie->SetSkyder(skyder);
        }
        if (c.UdenForaelder)
            skyder->setParent(nullptr);
        if (c.GitterFoerst) {
            gitter.reset();
            EXPECT_EQ(linie->Skyder(), nullptr);
        }
        linie.reset();
        EXPECT_TRUE(skyder.isNull());
        if (gitter) {
            EXPECT_TRUE(gitter->findChildren<TQ27XTrackBar *>().isEmpty());
        }
    }
}

TEST(IndkomstDisponeringLinieStateCO, ANewSliderFreesTheOneBeforeAndLoadsLeaveItAlone)
{
    QWidget gitter;
    TNew<TLinie> linie = MakeNew<TLinie>();
    TChangedProperties view;
    linie->AttachView(&view);

    QPointer<TQ27XTrackBar> foerste = new TQ27XTrackBar(&gitter);
    linie->SetSkyder(foerste);
    linie->SetSkyder(foerste);
    EXPECT_FALSE(foerste.isNull()) << "the slider held is kept";

    // The grid finds the slider behind the property, and may set one there.
    QPointer<TQ27XTrackBar> anden = new TQ27XTrackBar(&gitter);
    EXPECT_EQ(linie->GetPropertyByName(QStringLiteral("Skyder")).value<QObject *>(), foerste.data());
    linie->SetPropertyByName(QStringLiteral("Skyder"), QVariant::fromValue(static_cast<QObject *>(anden.data())));
    EXPECT_TRUE(foerste.isNull());
    EXPECT_EQ(linie->Skyder(), anden.data());
    linie->DetachView(&view);
    EXPECT_TRUE(view.Names.isEmpty()) << "a slider is no change of the line";

    auto value = FromJson<TValue>(IndkomstLinie(1, 1));
    value->setId(linie->ObjectID());
    Load(linie.get(), value);
    TLoose<TLinie> kilde = Loaded<TLinie>(FromJson<TValue>(IndkomstLinie(1, 2)));
    linie->Assign(kilde.get());
    EXPECT_EQ(linie->Skyder(), anden.data());
    EXPECT_EQ(kilde->Skyder(), nullptr);
    EXPECT_EQ(linie->skala(), kilde->skala());

    linie->SetSkyder(nullptr);
    EXPECT_TRUE(anden.isNull());
    EXPECT_TRUE(gitter.findChildren<TQ27XTrackBar *>().isEmpty());
}

} // namespace IndkomstDisponeringLinieStateCOTest
