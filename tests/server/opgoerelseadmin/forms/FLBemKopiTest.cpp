// "Kopiering af landsbemærkninger" against the stand-in as the national administrator LANDSADM, whose deletion
// of the pending copy order loses its answer: after the message the dialog reads its list again and shows what
// the server holds.

#include <memory>

#include <QPushButton>
#include <QTest>

#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVList.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/TabtSvar.h"
#include "modules/main/forms/Modules.h"
#include "modules/opgoerelseadmin/forms/FLBemKopi.h"
#include "server/OpretteSkaermeTabel.h"

namespace StandinTest {
namespace FLBemKopiTest {

// Logs in as the national administrator against a server that carries out the deletion but loses
// the answer, so the dialog cannot know whether it succeeded.
class FLBemKopiTabtSvarTest : public TSpoergJaSkaermTest
{
protected:
    void Registrer() override { RegisterModules(); }

    TPaalogning Paalogning() const override
    {
        return {.Bruger = QStringLiteral("LANDSADM"), .Kode = QStringLiteral("landsadm"), .Brugertype = 12};
    }

    QStringList ServerArgs() const override
    {
        // The base class's arguments are kept and the dropped answer is added after them, bound to
        // the one facade call that deletes a copy order.
        return TSpoergJaSkaermTest::ServerArgs()
            << QStringLiteral("--drop-answers") << QStringLiteral("BemerkningerFacade.deleteLandsBemerkningerKopi:1");
    }

    static QStringList PanelLinier(const TfmErrorPanel *Panel)
    {
        QStringList linier;
        for (int i = 0; i < Panel->LinjeAntal(); ++i)
            linier << Panel->LinjeTekst(i);
        return linier;
    }
};

TEST_F(FLBemKopiTabtSvarTest, AfterALostDeletionTheListIsReadAgain)
{
    // Replaces the no-connection dialog with an empty value before anything is deleted, so that
    // the lost answer shows up in the error panel.
    TSystemKlasse::SetNoConnectionDialog({});
    TfrmLBemKopi dialog;
    dialog.show();
    TQ27Grid *grid = dialog.gridLBemKopi;
    // The list may not be there yet while the dialog loads, so the pointer is tested before the
    // count.
    ASSERT_TRUE(VentPaa([grid] { return grid->GetObjectList() && grid->GetObjectList()->Count() == 1; }))
        << "the pending order";
    // Two rows are stored but one is listed, so the deletion below must bring the table to 1 and
    // the grid to 0.
    ASSERT_EQ(Count("SELECT count(*) FROM bem_kopi"), 2);
    grid->setFocus();
    grid->GotoCell(0, grid->FixedRows());
    QTest::mouseClick(dialog.pbSletLinie, Qt::LeftButton);
    EXPECT_EQ(Count("SELECT count(*) FROM bem_kopi"), 1) << "the server deleted it";
    ASSERT_TRUE(VentPaa([&dialog] { return PanelLinier(dialog.fmErrorPanel).contains(TabtSvar::MuligvisGemtTekst()); }))
        << PanelLinier(dialog.fmErrorPanel).join(u'\n').toStdString();
    // Waited for separately from the message, because the list may be read again after the message
    // is shown.
    EXPECT_TRUE(VentPaa([grid] { return grid->GetObjectList()->Count() == 0; })) << "the deleted order still shown";
    QTest::mouseClick(dialog.pbLuk, Qt::LeftButton);
    EXPECT_TRUE(VentPaa([&dialog] { return !dialog.isVisible(); }));
}

} // namespace FLBemKopiTest
} // namespace StandinTest
