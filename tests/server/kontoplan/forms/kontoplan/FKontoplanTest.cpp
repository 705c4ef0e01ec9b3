// The module window "Kontoplan" against the stand-in, opened from the main menu as DEMO on Østergård
// (10001): the chart is shown at property level with the window's menus merged, the menu items reach the
// frame and follow its state, and the window closes.

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>

#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Panel.h"
#include "controls/Q27RadioButton.h"
#include "controls/Q27SpeedButton.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/kontoplan/forms/kontoplan/FKontoplan.h"
#include "modules/kontoplan/forms/kontoplan/FrameKontoplan.h"
#include "server/kontoplan/forms/kontoplan/KontoplanVindueFixture.h"

namespace StandinTest {
namespace FKontoplanTest {

class FKontoplanTest : public KontoplanVindueTest
{
protected:
    void SetUp() override
    {
        KontoplanVindueTest::SetUp();
        if (HasFatalFailure())
            return;
        // The demo's 6900-00 becomes a name account that can be opened.
        Execute("UPDATE konto_niveau SET medlemmer = json_set(medlemmer, '$.plusMinus', '+') "
                "WHERE konto_nummer = 690000 AND kreds_nr = -1");
    }
};

TEST_F(FKontoplanTest, TheMainMenuOpensThePropertysChartWithTheWindowsMenusMerged)
{
    TfrmKontoplan *form = Aabn();
    ASSERT_NE(form, nullptr);
    TFmKontoplan *frame = form->frameMain;
    EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("Kontoplan")));
    EXPECT_TRUE(frame->rbEjendom->isChecked());
    EXPECT_GT(frame->grKonti->RowCount(), 1);
    EXPECT_EQ(frame->sbKontoTekst->text(), QStringLiteral("Suppl. kontotekst..."));
    EXPECT_EQ(frame->panLeft->property("HelpContext").toInt(), 3010110);
    EXPECT_LE(frame->panLeft->width(), form->width() / 4);
    EXPECT_EQ(FHovedvindue->findChild<QAction *>(QStringLiteral("mniFormHjaelp"))->text(),
        QStringLiteral("Hjælp til Kontoplan"));
    QStringList menuer;
    for (QAction *top : FHovedvindue->mainMenu->actions()) {
        if (top->isVisible() && top->menu() && top->menu()->parent() == form->mmKontoplan)
            menuer.append(top->text());
    }
    EXPECT_EQ(menuer, (QStringList{QStringLiteral("&Redigér"), QStringLiteral("&Vis"), QStringLiteral("&Funktioner")}));
    const struct
    {
        QAction *Punkt;
        const char *Tekst;
        QKeySequence Genvej;
    } punkter[] = {
        {form->mniSletKonto, "&Slet konto", QKeySequence(Qt::CTRL | Qt::Key_Delete)},
        {form->mniVisKontokort, "Vis &kontokort", QKeySequence(Qt::Key_F12)},
        {form->mniFindKontotekst, "Find kontotekst", QKeySequence(Qt::Key_F5)},
        {form->mniOphaevFind, "Op&hæv Find kontotekst", QKeySequence(Qt::CTRL | Qt::Key_F5)},
        {form->mniMarkerAnvendte, "Markér &anvendte konti...", QKeySequence()},
    };
    for (const auto &p : punkter) {
        EXPECT_EQ(p.Punkt->text(), QString::fromUtf8(p.Tekst));
        EXPECT_EQ(p.Punkt->shortcut(), p.Genvej) << p.Tekst;
    }

    // "Find kontotekst" and its undoing reach the frame; the items follow the frame's state.
    const auto folger = [form, frame](const char *Trin) {
        form->UpdateControlStates();
        for (const auto &[punkt, kilde] :
            {std::pair<QAction *, QObject *>{form->mniVisKontokort, frame->mniVisKontokort},
                {form->mniMarkerAnvendte, frame->mniMarkerAnvendte}, {form->mniOphaevFind, frame->sbOphaevFind},
                {form->mniProduktionsgrene, frame->sbProdgren}, {form->mniSteder, frame->sbSteder},
                {form->mniMomssatser, frame->mniMoms}, {form->mniBetalingsarter, frame->mniBetalingsarter},
                {form->mniVisOvenliggende, frame->mniVisOvenliggende}})
            EXPECT_EQ(punkt->isEnabled(), kilde->property("enabled").toBool())
                << Trin << " " << punkt->objectName().toStdString();
        EXPECT_EQ(form->mniAabenNavnekonto->text(), frame->sbAabenLuk->text()) << Trin;
    };
    folger("åbnet");
    EXPECT_FALSE(form->mniOphaevFind->isEnabled());
    for (QAction *vaelger : {form->mniProduktionsgrene, form->mniSteder, form->mniMomssatser, form->mniBetalingsarter})
        EXPECT_TRUE(vaelger->isEnabled()) << vaelger->objectName().toStdString();
    frame->edFindTekst->setText(QStringLiteral("kartofler"));
    form->mniFindKontotekst->trigger();
    Indlaest(form);
    EXPECT_TRUE(frame->findAktiv());
    folger("søgning");
    EXPECT_TRUE(form->mniOphaevFind->isEnabled());
    form->mniOphaevFind->trigger();
    Indlaest(form);
    EXPECT_FALSE(frame->findAktiv());
    folger("ophævet");

    // Going to the name account opens it; the item takes the button's caption and closes it again.
    frame->GaaTilKonto(690000);
    Indlaest(form);
    const TKontoStateCO *konto = frame->AktuelKonto();
    ASSERT_NE(konto, nullptr);
    ASSERT_EQ(konto->kontonummer()->AsInteger(), 690000);
    folger("navnekonto åbnet");
    EXPECT_EQ(form->mniAabenNavnekonto->text(), QStringLiteral("Luk navnekonto"));
    form->mniAabenNavnekonto->trigger();
    Vent();
    EXPECT_EQ(frame->sbAabenLuk->text(), QStringLiteral("Åben navnekonto"));
    folger("navnekonto lukket");

    // Going back to task selection closes the window and frees it.
    const QPointer<TfrmKontoplan> vindue = form;
    FHovedvindue->StartOpgavevalg();
    EXPECT_TRUE(VentPaa([this, &vindue] { return Opgavevalg() && !vindue; }, kVentMs));
}

// The opened window has its keys: the grid has the focus, and a level's letter with Alt chooses that level.
TEST_F(FKontoplanTest, TheOpenedWindowFocusesTheGridAndTheLevelsAnswerTheirKeys)
{
    TfrmKontoplan *form = Aabn();
    ASSERT_NE(form, nullptr);
    TFmKontoplan *frame = form->frameMain;
    ASSERT_TRUE(VentPaa(
        [frame] {
            QWidget *fokus = QApplication::focusWidget();
            return fokus && (fokus == frame->grKonti || frame->grKonti->parentWidget()->isAncestorOf(fokus));
        },
        kVentMs));
    const struct
    {
        Qt::Key Tast;
        QRadioButton *Niveau;
    } niveauer[] = {{Qt::Key_L, frame->rbLand}, {Qt::Key_N, frame->rbEjendom}};
    for (const auto &n : niveauer) {
        SCOPED_TRACE(n.Niveau->objectName().toStdString());
        ASSERT_TRUE(VentPaa([&] { return n.Niveau->isEnabled(); }, kVentMs));
        QTest::keyClick(QApplication::focusWidget(), n.Tast, Qt::AltModifier);
        EXPECT_TRUE(n.Niveau->isChecked());
        Indlaest(form);
    }
}

} // namespace FKontoplanTest
} // namespace StandinTest
