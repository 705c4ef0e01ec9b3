// The statement preview's client rules: the figures of a line's value columns, the rows of the line list
// told apart by object id, and the remark tab's expiry and text cell.

#include <QScopeGuard>

#include "client/ShellDialogTestFixture.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVTaskBroker.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/forms/preview/PreviewController.h"
#include "modules/opgoerelse/forms/preview/framePreviewBemerkninger.h"
#include "modules/opgoerelse/forms/preview/framePreviewLinier.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelsebillederRegistration.h"
#include "modules/opgoerelsebilleder/businessclasses/PreviewBemerkningStateCO.h"

namespace PreviewControllerTest {

// Brings up the shell fixture first and then adds the class registration that the tests' state
// objects belong to.
class PreviewControllerTest : public ShellDialogTest
{
protected:
    void SetUp() override
    {
        ShellDialogTest::SetUp();
        RegisterOpgoerelsebillederClasses();
    }
};

TEST_F(PreviewControllerTest, AValueColumnShowsItsFigureWithTheLinesSeparatorAndItsText)
{
    struct TTilfaelde
    {
        double Beloeb;
        int Decimaler;
        bool Tusinder;
        const char *Tekst;
        const char *Vist;
    };
    // Each row gives the figure, the decimals, the thousands flag, the text and the expected cell.
    // 12.6 with no decimals rounds to 13 and " %" follows it. IntetBeloeb suppresses the figure,
    // so only the text remains, or an empty cell. In the last row the tenth significant digit is
    // the last one kept: 123456789.125 gives ",1", and a zero fills the second decimal.
    const TTilfaelde tilfaelde[] = {
        {1234567, 2, true, "", "1.234.567,00"},
        {1234567, 2, false, "", "1234567,00"},
        {-1234.5, 1, true, "", "-1.234,5"},
        {0.4, 0, true, "", "0"},
        {12.6, 0, true, " %", "13 %"},
        {TfmPreviewLinier::IntetBeloeb, 2, true, "kr.", "kr."},
        {TfmPreviewLinier::IntetBeloeb, 2, true, "", ""},
        {123456789.125, 2, true, "", "123.456.789,10"},
    };
    for (const TTilfaelde &t : tilfaelde) {
        EXPECT_EQ(TfmPreviewLinier::Vaerdi(t.Beloeb, t.Decimaler, t.Tusinder, QString::fromUtf8(t.Tekst)),
            QString::fromUtf8(t.Vist))
            << t.Vist;
    }
}

TEST_F(PreviewControllerTest, RowsOfTheLineListAreTheSameLineByObjectId)
{
    auto *a = CreateNew<TPreviewLinieStateCO>();
    auto *b = CreateNew<TPreviewLinieStateCO>();
    // Declared before the container and the node, so it runs after both are destroyed and the
    // objects outlive them, also when an assertion leaves the test early.
    const auto frigiv = qScopeGuard([&] {
        a->Free();
        b->Free();
    });
    TOpgorelsePreviewNodeContainer container;
    const std::unique_ptr<TNode> node = container.NyNode(a);
    EXPECT_TRUE(node->udfoldet);
    EXPECT_EQ(node->niveau, 1);
    EXPECT_TRUE(node->Equals(a));
    EXPECT_FALSE(node->Equals(b));
    // The id now starts with the whole of a's id but is one character longer, so a comparison by
    // prefix would wrongly match.
    TaskBroker()->ChangeObjectID(b, a->ObjectID() + QStringLiteral("x"));
    EXPECT_FALSE(node->Equals(b));
    const std::unique_ptr<TNodeContainer> tom = container.NyContainer();
    EXPECT_NE(dynamic_cast<TOpgorelsePreviewNodeContainer *>(tom.get()), nullptr);
    EXPECT_EQ(tom->Count(), 0);
}

TEST_F(PreviewControllerTest, ARemarkExpiresOnItsLastDayAndOnlyAStructureLineShowsItsText)
{
    // Stops the test here on null, since the next line goes through the pointer.
    ASSERT_NE(SystemKlasse(), nullptr);
    SystemKlasse()->SetopgaveValgSidsteTildato(20231231);
    TfmPreviewBemerkninger frame;
    EXPECT_EQ(frame.ReferenceDato(), 20231231);
    auto *b = CreateNew<TPreviewBemerkningStateCO>();
    const auto frigiv = qScopeGuard([b] { b->Free(); });
    TKOVDate til;
    til.SetAsInteger(20231231);
    // Set again after every change of til, so the checks don't depend on whether the setter copies
    // the date or keeps the pointer.
    b->SetgyldigTil(&til);
    // The limit is inclusive: valid to 20231231 has expired at reference date 20231231, while
    // 20240101 has not.
    EXPECT_TRUE(frame.ErUdloebet(b));
    til.SetAsInteger(20240101);
    b->SetgyldigTil(&til);
    EXPECT_FALSE(frame.ErUdloebet(b));

    // The text is set before the type is checked, so the empty result for "NOP" comes from the
    // line type and not from a missing text.
    b->Settekst(QStringLiteral("{\\rtf1 Grundlag}"));
    b->SetlinjeType(QStringLiteral("NOP"));
    EXPECT_TRUE(TfmPreviewBemerkninger::TekstVaerdi(b).isEmpty());
    b->SetlinjeType(QStringLiteral("T1"));
    b->Settekst(QStringLiteral("Noter"));
    EXPECT_EQ(TfmPreviewBemerkninger::TekstVaerdi(b), QStringLiteral("Noter"));
}

} // namespace PreviewControllerTest
