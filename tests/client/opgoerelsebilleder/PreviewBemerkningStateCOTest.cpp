// A preview remark: the defaults of a new remark, its last day of validity as a number after every change
// of the date, Assign between remarks, the 8-bit and the wide texts it sends, and its picture.

#include <memory>
#include <string>

#include <boost/json/parse.hpp>

#include <QPixmap>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "client/opgoerelsebilleder/OpgoerelsebillederTestValues.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_i.h"
#include "kovtools/KOVDate.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelsebillederRegistration.h"
#include "modules/opgoerelsebilleder/businessclasses/PreviewBemerkningStateCO.h"

namespace PreviewBemerkningStateCOTest {

using namespace statecotests;
using namespace opgoerelsebilledertest;
using TValue = opgoerelsebilleder::TPreviewBemerkningState;

// Every remark here is made or loaded against a system object that SetUp creates, installs as the
// current one and gives the task period 20240101 to 20241231. A remark from MakeNew takes its
// validity dates from that period, so the period must be in place before the first one is made.
// Values enter a remark through its setters, through Load from JSON or through Assign, and leave
// it through GetState, whose JSON the tests compare. The picture stays in the client object,
// outside that JSON.
class PreviewBemerkningStateCOTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterOpgoerelsebillederClasses();
        FSystem = new TSystemKlasse;
        SetSystemKlasse(FSystem);
        FSystem->SetopgaveValgFradato(20240101);
        FSystem->SetopgaveValgTildato(20241231);
    }

    void TearDown() override
    {
        // The current system is cleared before the object is freed, so no remark can reach a freed
        // system through it.
        SetSystemKlasse(nullptr);
        FSystem->Free();
    }

    TSystemKlasse *FSystem = nullptr;
};

TEST_F(PreviewBemerkningStateCOTest, ANewRemarkIsAnActiveTextOfThePropertyForTheTaskPeriod)
{
    TNew<TPreviewBemerkningStateCO> bemerkning = MakeNew<TPreviewBemerkningStateCO>();
    EXPECT_TRUE(bemerkning->ObjectID().startsWith(QStringLiteral("[NEW]")));
    EXPECT_EQ(bemerkning->bemtype(), u'T');
    EXPECT_EQ(bemerkning->aktiv(), u'J');
    // All seven level members start at 'E', so a new remark sends a level for each of them without
    // anyone choosing one.
    for (const QChar niveau : {bemerkning->oprindelsesKode(), bemerkning->bemerkningNiveau(), bemerkning->aktivNiv(),
             bemerkning->gyldigTilNiv(), bemerkning->rekkeFoelgeNiv(), bemerkning->navnNiv(),
             bemerkning->tolvMaanedersNiv()})
        EXPECT_EQ(niveau, u'E');
    // QChar() is the null character: this member starts unset, unlike aktiv, which starts at 'J'.
    EXPECT_EQ(bemerkning->tolvMaaneders(), QChar());
    EXPECT_EQ(bemerkning->gyldigFra()->AsInteger(), 20240101);
    EXPECT_EQ(bemerkning->gyldigTil()->AsInteger(), 20241231);
    EXPECT_EQ(bemerkning->bGyldigTilInteger(), 20241231);
    EXPECT_TRUE(bemerkning->navn().isEmpty());
    EXPECT_TRUE(bemerkning->tekst().isEmpty());
    EXPECT_EQ(bemerkning->rekkeFoelge(), 0);
    EXPECT_TRUE(bemerkning->bitmap().isNull());
}

// The remarks view tells expired remarks by this number, so it follows every change of the date.
TEST_F(PreviewBemerkningStateCOTest, TheLastDayOfValidityAsANumberFollowsTheDate)
{
    TNew<TPreviewBemerkningStateCO> bemerkning = MakeNew<TPreviewBemerkningStateCO>();
    ASSERT_EQ(bemerkning->GetPropertyByName(QStringLiteral("bGyldigTilInteger")).toInt(), 20241231);

    // The test keeps ownership of dato; SetgyldigTil only borrows the pointer.
    const auto dato = std::make_unique<TKOVDate>();
    dato->SetAsInteger(20230630);
    bemerkning->SetgyldigTil(dato.get());
    EXPECT_EQ(bemerkning->bGyldigTilInteger(), 20230630);

    // The date object is changed in place, with no call to the remark's own setter, and the number
    // must still move from 20230630 to 20250101.
    bemerkning->gyldigTil()->SetAsInteger(20250101);
    EXPECT_EQ(bemerkning->GetPropertyByName(QStringLiteral("bGyldigTilInteger")).toInt(), 20250101);

    TLoose<TPreviewBemerkningStateCO> loaded = Loaded<TPreviewBemerkningStateCO>(FromJson<TValue>(kPreviewBemerkning));
    EXPECT_EQ(loaded->bGyldigTilInteger(), 20241231);
    // A second load into the same object replaces the date, so the number goes from 20241231 to
    // 20221231.
    Load(loaded.get(),
        FromJson<TValue>(R"({"id":"pbø1","gyldigFra":20240101,"gyldigTil":20221231,"gyldigTilNiv":"K"})"));
    EXPECT_EQ(loaded->bGyldigTilInteger(), 20221231);
    // A date of 0 is an empty date and gives the number 0, not the last number left over.
    Load(loaded.get(), FromJson<TValue>(R"({"id":"pbø1","gyldigFra":20240101,"gyldigTil":0})"));
    EXPECT_EQ(loaded->bGyldigTilInteger(), 0);

    // The number is derived from the date and is read-only, so it cannot be set to something that
    // disagrees with gyldigTil.
    EXPECT_TRUE(TPreviewBemerkningStateCO::StaticClass()->FindProperty(u"bGyldigTilInteger")->IsReadOnly());
}

TEST_F(PreviewBemerkningStateCOTest, AssignCopiesTheMembersAndKeepsThePictureAndTheId)
{
    TLoose<TPreviewBemerkningStateCO> source = Loaded<TPreviewBemerkningStateCO>(FromJson<TValue>(kPreviewBemerkning));
    QPixmap kilde(4, 4);
    kilde.fill(Qt::red);
    source->Setbitmap(kilde);

    TNew<TPreviewBemerkningStateCO> target = MakeNew<TPreviewBemerkningStateCO>();
    const QString id = target->ObjectID();
    // The target's own picture is 2 by 2 and the source's 4 by 4, so the size alone tells which
    // one is there after Assign.
    QPixmap eget(2, 2);
    eget.fill(Qt::blue);
    target->Setbitmap(eget);
    target->Assign(source.get());

    EXPECT_EQ(target->ObjectID(), id);
    EXPECT_EQ(target->bitmap().size(), QSize(2, 2));
    EXPECT_EQ(target->bGyldigTilInteger(), 20241231);
    boost::json::object sent = boost::json::parse(Json(target->GetState())).as_object();
    EXPECT_EQ(std::string(sent.at("id").as_string()), id.toStdString());
    // Only the id may differ from the source. With the source's id put in its place, the whole
    // text, member order included, can be compared with the JSON the source was loaded from.
    sent["id"] = "pbø1";
    EXPECT_EQ(Wire::CompactText(sent), kPreviewBemerkning);
}

TEST_F(PreviewBemerkningStateCOTest, TheRichTextTravelsWideAndTheNameIn8Bit)
{
    TNew<TPreviewBemerkningStateCO> bemerkning = MakeNew<TPreviewBemerkningStateCO>();
    // The code page of the 8-bit members has ø but not Ω. The wide members tekst and tekstId keep
    // both, while navn goes out as "Bem ? ø".
    bemerkning->Settekst(QStringLiteral("{\\rtf1 Ω ø}"));
    bemerkning->SettekstId(QStringLiteral("T Ω"));
    bemerkning->Setnavn(QStringLiteral("Bem Ω ø"));
    const boost::json::object sent = boost::json::parse(Json(bemerkning->GetState())).as_object();
    EXPECT_EQ(sent.at("tekst"), "{\\rtf1 Ω ø}");
    EXPECT_EQ(sent.at("tekstId"), "T Ω");
    EXPECT_EQ(sent.at("navn"), "Bem ? ø");
    EXPECT_EQ(sent.at("gyldigFra"), 20240101);
    EXPECT_EQ(sent.at("aktivNiv"), "E");
}

TEST_F(PreviewBemerkningStateCOTest, ANewPictureIsAnnouncedAndNeverSent)
{
    TNew<TPreviewBemerkningStateCO> bemerkning = MakeNew<TPreviewBemerkningStateCO>();
    const std::string before = Json(bemerkning->GetState());
    TChangedProperties view;
    // The view is attached after the first GetState, so it records what Setbitmap announces and
    // nothing earlier.
    bemerkning->AttachView(&view);
    QPixmap billede(3, 3);
    billede.fill(Qt::white);
    bemerkning->Setbitmap(billede);
    // The view is a local declared after the remark and is destroyed before it, so it is detached
    // while both still exist.
    bemerkning->DetachView(&view);
    EXPECT_EQ(view.Names, QStringList{QStringLiteral("bitmap")});
    EXPECT_EQ(bemerkning->bitmap().size(), QSize(3, 3));
    EXPECT_EQ(Json(bemerkning->GetState()), before);
}

} // namespace PreviewBemerkningStateCOTest
