// The status panel of the statement pictures against the stand-in, on Østergård (property 10001): in a
// picture as wide as a 1280-pixel screen gives it, every state shows its whole word and "N&æste" stays in
// the window, in an ordinary picture as in one that needs the width.

#include <memory>

#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

#include "common/VentPaa.h"
#include "controls/Q27ObjectControls.h"
#include "modules/opgoerelse/forms/billeder/BilledController.h"
#include "modules/opgoerelse/forms/billeder/BilledStatusPanel.h"
#include "modules/opgoerelse/forms/billeder/FOpgorelseBillede.h"
#include "server/opgoerelse/forms/OpgoerelseBilledeFixture.h"

namespace StandinTest {
namespace BilledStatusPanelTest {

// What a maximised picture gets of a 1280 x 800 screen inside the main window.
constexpr int kBredde = 1270;
constexpr int kHoejde = 720;

// Whether the edit shows its whole text: the text with the cursor fits where the edit draws it, inside
// its frame, its text margins and its own margin of two pixels on each side; a longer text is shown
// scrolled to its end.
bool VisesHelt(const QLineEdit *Felt)
{
    QStyleOptionFrame option;
    option.initFrom(Felt);
    option.lineWidth = Felt->hasFrame() ? Felt->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, Felt) : 0;
    const QRect tekst
        = Felt->style()->subElementRect(QStyle::SE_LineEditContents, &option, Felt).marginsRemoved(Felt->textMargins());
    return Felt->fontMetrics().horizontalAdvance(Felt->text()) + 1 <= tekst.width() - 2 * 2;
}

class BilledStatusPanelTest : public OpgoerelseBilledeSkaermTest<TfrmOpgorelseBillede>
{
protected:
    // Opens the registered picture of the code as calculated in the task period.
    TfrmOpgorelseBillede *Aabn(const char *Kode)
    {
        Execute(std::string("INSERT OR REPLACE INTO opgoerelsesbillede_beregning SELECT system_nummer, '") + Kode
            + "', json_extract(medlemmer, '$.opgoerelseFradato'), json_extract(medlemmer, '$.opgoerelseTildato'), 0 "
              "FROM opgavevalg WHERE system_nummer = 5001");
        const TBilledInfo *info = TBilledController::FindBillede(QString::fromLatin1(Kode));
        if (!info)
            return nullptr;
        QObject *objekt = info->FormKlasse.MetaObject()->newInstance(Q_ARG(QWidget *, nullptr));
        FForm.reset(qobject_cast<TfrmOpgorelseBillede *>(objekt));
        if (!FForm) {
            delete objekt;
            return nullptr;
        }
        FForm->show();
        return FForm.get();
    }
};

TEST_F(BilledStatusPanelTest, EveryStateShowsItsWholeWordAndNaesteStaysInTheWindow)
{
    // The bank picture, and the tax preview, whose counts give up their room.
    for (const char *kode : {"FI", "GS"}) {
        SCOPED_TRACE(kode);
        TfrmOpgorelseBillede *form = Aabn(kode);
        ASSERT_NE(form, nullptr);
        TBilledStatusPanel *panel = form->StatusPanel();
        ASSERT_TRUE(VentPaa([panel] { return panel->edTilstandDrift->text() == QLatin1String("Beregnet"); }, 10000));
        // Loaded, the picture takes the width it gets, as in the main window.
        form->setGeometry(0, 0, kBredde, kHoejde);
        ASSERT_TRUE(VentPaa([form] { return form->width() == kBredde; }, 2000)) << form->width();
        for (const QLineEdit *tilstand :
            {panel->edTilstandMoms, panel->edTilstandDrift, panel->edTilstandLikv, panel->edTilstandSkat}) {
            SCOPED_TRACE(tilstand->objectName().toStdString());
            EXPECT_TRUE(VisesHelt(tilstand)) << tilstand->text().toStdString() << " in " << tilstand->width();
        }
        EXPECT_LE(form->pbNaeste->mapTo(form, form->pbNaeste->rect().bottomRight()).x(), form->width());
        FForm.reset();
        Koer();
    }
}

} // namespace BilledStatusPanelTest
} // namespace StandinTest
