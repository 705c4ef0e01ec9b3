// "Kontering kundesegmenter" against the stand-in as the national administrator (LANDSADM) on Østergård
// (10001): the demo rules of every segment while none is chosen; two segments chosen in "Vælg Kundesegment"
// shown as "(2 valgte)" and the search narrowed to them; a new rule typed and saved on the server, also by
// "Luk"; an account outside the chart refused with the row kept; the screen read-only above type 12.

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27KontoNrEdit.h"
#include "controls/Q27ListView.h"
#include "controls/Q27SelectBox.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/dataoverforsel/businessclasses/KundesegmentKonteringStateCO.h"
#include "modules/dataoverforsel/forms/DataoverforselModule.h"
#include "modules/dataoverforsel/forms/regler/FSegmentKontering.h"
#include "modules/dataoverforsel/forms/regler/FSegmentValg.h"
#include "modules/main/KOVCorbaObject.h"
#include "server/StandinPaaloggetFixture.h"

namespace StandinTest {
namespace FSegmentKonteringTest {

// Background expected on the segment cell when the user may not write.
const QColor kGraa(0xEA, 0xEA, 0xEA);

class FSegmentKonteringTest : public StandinPaaloggetTest
{
protected:
    void SetUp() override
    {
        RegisterDataoverforselModule();
        StandinPaaloggetTest::SetUp();
    }

    void TearDown() override
    {
        FForm.reset();
        StandinPaaloggetTest::TearDown();
    }

    TPaalogning Paalogning() const override
    {
        // Type 12 is the highest that may still write here; the read-only test raises it to 20
        // after the log-on.
        return {.Bruger = QStringLiteral("LANDSADM"), .Kode = QStringLiteral("landsadm"), .Brugertype = 12};
    }

    void Aabn()
    {
        FForm.reset(TfrmQ27Dialog::Create<TfrmSegmentKontering>(nullptr));
        FForm->show();
        QApplication::setActiveWindow(FForm.get());
        // Waits for the object list as well as the window, since Raekker reads the list without a
        // null check. A failed ASSERT leaves only this helper, so the tests ask HasFatalFailure
        // after calling it.
        ASSERT_TRUE(VentPaa([this] { return FForm->isVisible() && Grid()->GetObjectList(); }, 5000));
    }

    TQ27Grid *Grid() const { return FForm->grKontering; }

    // "generel/segment:segment" of each row.
    QStringList Raekker() const
    {
        QStringList raekker;
        const TKOVObjectList *liste = Grid()->GetObjectList();
        for (int i = 0; i < liste->Count(); ++i) {
            auto *k = static_cast<TKundesegmentKonteringStateCO *>(liste->Objects(i));
            raekker.append(QStringLiteral("%1/%2:%3")
                               .arg(k->generelKonto()->AsInteger())
                               .arg(k->segmentKonto()->AsInteger())
                               .arg(k->kundeSegment()));
        }
        return raekker;
    }

    // Raekke counts from 0 below the title rows, and Egenskab is the property name the column is
    // found by.
    void GaaTil(int Raekke, const QString &Egenskab)
    {
        Grid()->setFocus();
        Grid()->GotoCell(Grid()->KolonneIndeks(Egenskab), Grid()->FixedRows() + Raekke);
        QCoreApplication::processEvents();
    }

    // Types Tekst into the current row's cell of Egenskab and leaves it with Tab.
    void Skriv(const QString &Egenskab, const QString &Tekst)
    {
        // Row() includes the title rows and GaaTil adds them again, so they are taken off here.
        // Staying in the current row lets several calls fill one rule, cell after cell.
        const int raekke = Grid()->Row() - Grid()->FixedRows();
        GaaTil(raekke, Egenskab);
        QWidget *felt = QApplication::focusWidget();
        // With everything selected, the first character typed replaces the old text.
        QTest::keyClick(felt, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(felt, Tekst);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
    }

    // A new rule typed into a new row: general account, segment's name, segment account.
    void NyRegel(const QString &Generel, const QString &Segment, const QString &SegmentKonto)
    {
        Grid()->setFocus();
        // Ctrl+Y adds the row and makes it current. The assertions below stop the typing from
        // landing in a stored rule if that did not happen, and callers must check HasFatalFailure.
        // The row is filled but not yet saved on return.
        QTest::keyClick(Grid(), Qt::Key_Y, Qt::ControlModifier);
        ASSERT_NE(FForm->AktuelKontering(), nullptr);
        ASSERT_TRUE(TKOVCorbaObject::IsNewID(FForm->AktuelKontering()));
        Skriv(QStringLiteral("generelKonto"), Generel);
        Skriv(QStringLiteral("kundeSegment"), Segment);
        Skriv(QStringLiteral("segmentKonto"), SegmentKonto);
    }

    // 0 stands for an empty panel, and also for a first line without an error object.
    int PanelKode() const
    {
        const TfmErrorPanel *panel = FForm->fmErrorPanel;
        const TKOVError *fejl = panel->HarLinier() ? panel->LinjeFejl(0) : nullptr;
        return fejl ? fejl->Code() : 0;
    }

    // Asks the server's table, not the grid. An account is kept there in two parts: 221000 is
    // generel_grund 2210 and generel_spec 0, as 2210 * 100 + 0 = 221000.
    qint64 Gemte(int Generel, int Segment) const
    {
        return Count("SELECT COUNT(*) FROM kundesegment_kontering WHERE generel_grund * 100 + generel_spec = "
            + std::to_string(Generel) + " AND kunde_segment = " + std::to_string(Segment));
    }

    std::unique_ptr<TfrmSegmentKontering> FForm;
};

TEST_F(FSegmentKonteringTest, OpensWithEverySegmentsRulesWhileNoneIsChosen)
{
    Aabn();
    if (HasFatalFailure())
        return;
    EXPECT_EQ(FForm->windowTitle(), QStringLiteral("Kundesegment - kontering"));
    // Five segments can be chosen, though the demo's rules use only 11 and 12.
    EXPECT_EQ(FForm->AlleSegmenter()->Count(), 5);
    EXPECT_EQ(FForm->sbKundesegment->Text(), QString());
    EXPECT_EQ(Raekker(), QStringList({"111000/111005:11", "201000/201005:11", "201000/221000:12"}));
    // The segment column shows the segment's name.
    GaaTil(2, QStringLiteral("kundeSegment"));
    // The rule holds the number 12; the column's formatting turns it into the name.
    EXPECT_EQ(Grid()->FormatText(
                  FForm->AktuelKontering()->kundeSegment(), Grid()->FindColumn(QStringLiteral("kundeSegment"))),
        QString::fromUtf8("Malkekvæg"));
}

TEST_F(FSegmentKonteringTest, TwoChosenSegmentsShowTheirCountAndNarrowTheSearch)
{
    Aabn();
    if (HasFatalFailure())
        return;
    QStringList vist;
    QTimer vaelger;
    // The choice is modal, so the key press that opens it does not return until it is closed. The
    // timer ticks inside the dialog's own event loop and works it from there; ticks before it is
    // up find no TfrmSegmentValg and do nothing.
    QObject::connect(&vaelger, &QTimer::timeout, [&] {
        auto *valg = qobject_cast<TfrmSegmentValg *>(QApplication::activeModalWidget());
        if (!valg)
            return;
        for (int i = 0; i < valg->lvSegmenter->topLevelItemCount(); ++i) {
            QTreeWidgetItem *punkt = valg->lvSegmenter->topLevelItem(i);
            vist.append(punkt->text(0));
            if (punkt->text(0) == QStringLiteral("Planteavl") || punkt->text(0) == QStringLiteral("Slagtesvin"))
                punkt->setCheckState(0, Qt::Checked);
        }
        // Accepts the ticked segments and closes the choice, which lets the waiting key press
        // return.
        valg->btnOverfoer->click();
    });
    vaelger.start(20);
    // By keyboard: "&Kundesegment" and Enter open the choice.
    QTest::keyClick(FForm.get(), Qt::Key_K, Qt::AltModifier);
    ASSERT_TRUE(FForm->sbKundesegment->Focused());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Stopped before vist is checked: each tick that found the dialog would add all its names, so
    // a size of 5 also shows that it was handled just once.
    vaelger.stop();
    EXPECT_EQ(vist.size(), 5);
    ASSERT_EQ(FForm->ValgteSegmenter()->Count(), 2);
    // The first chosen name is padded to 45 characters before the count: "Planteavl" has 9, so 36
    // blanks follow it.
    EXPECT_EQ(FForm->sbKundesegment->Text(),
        QStringLiteral("Planteavl").leftJustified(45, QLatin1Char(' ')) + QStringLiteral(" (2 valgte)"));

    FForm->btnSoeg->click();
    // Both rows belong to "Slagtesvin" (11). "Planteavl" has no rule among the demo's, and the
    // rule of segment 12 drops out.
    EXPECT_EQ(Raekker(), QStringList({"111000/111005:11", "201000/201005:11"}));

    // "Luk" in the choice leaves it as it was.
    QObject::disconnect(&vaelger, nullptr, nullptr, nullptr);
    // The first handler had to be disconnected, or it would go on ticking segments and accepting
    // the choice. This one changes a tick and then leaves by "Luk", which must not carry the
    // change over.
    QObject::connect(&vaelger, &QTimer::timeout, [&] {
        if (auto *valg = qobject_cast<TfrmSegmentValg *>(QApplication::activeModalWidget())) {
            valg->lvSegmenter->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
            valg->btnLuk->click();
        }
    });
    vaelger.start(20);
    // Returns only when the handler has closed the dialog, so the timer has to be running already.
    FForm->sbKundesegment->OpenList();
    vaelger.stop();
    EXPECT_EQ(FForm->ValgteSegmenter()->Count(), 2);
}

TEST_F(FSegmentKonteringTest, ANewRuleIsSavedWhenItsRowIsLeftAndByLuk)
{
    Aabn();
    if (HasFatalFailure())
        return;
    NyRegel(QStringLiteral("221000"), QStringLiteral("Slagtesvin"), QStringLiteral("221000"));
    if (HasFatalFailure())
        return;
    // Saves the row without moving the cursor, so AktuelKontering below is still the same rule. It
    // returns false when the row is refused.
    ASSERT_TRUE(Grid()->UpdateCurrentRow());
    EXPECT_EQ(PanelKode(), 0) << FForm->fmErrorPanel->LinjeTekst(0).toStdString();
    EXPECT_EQ(Gemte(221000, 11), 1);
    // The saved rule has been given a lasting ID in place of its new one.
    EXPECT_FALSE(TKOVCorbaObject::IsNewID(FForm->AktuelKontering()));
    EXPECT_FALSE(FForm->AktuelKontering()->segmentKontotekst().isEmpty()) << "the server names the account";

    // A row typed and not left is stored by "Luk".
    NyRegel(QStringLiteral("111000"), QStringLiteral("Malkekvæg"), QStringLiteral("111005"));
    if (HasFatalFailure())
        return;
    FForm->btnLuk->click();
    // The demo has account 111000 for segment 11 only, so this one row must come from "Luk".
    EXPECT_EQ(Gemte(111000, 12), 1);
    EXPECT_EQ(FForm->result(), Q27ModalResult::mrOk);
}

TEST_F(FSegmentKonteringTest, EscapeInTheGridClosesTheScreen)
{
    Aabn();
    if (HasFatalFailure())
        return;
    GaaTil(0, QStringLiteral("generelKonto"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(VentPaa([this] { return !FForm->isVisible(); }, 2000));
    // Esc gives mrCancel where "Luk" gives mrOk, so the caller can tell the two ways out apart.
    EXPECT_EQ(FForm->result(), Q27ModalResult::mrCancel);
}

TEST_F(FSegmentKonteringTest, AnAccountOutsideTheChartIsRefusedAndTheRowKept)
{
    Aabn();
    if (HasFatalFailure())
        return;
    NyRegel(QStringLiteral("221000"), QStringLiteral("Slagtesvin"), QStringLiteral("999999"));
    if (HasFatalFailure())
        return;
    EXPECT_FALSE(Grid()->UpdateCurrentRow());
    // The code shown for an account that is not in the chart; nothing was written to the table.
    EXPECT_EQ(PanelKode(), 1516010);
    EXPECT_EQ(Gemte(221000, 11), 0);
    TKundesegmentKonteringStateCO *ny = FForm->AktuelKontering();
    ASSERT_NE(ny, nullptr);
    // The refused number stays in the row for the user to correct.
    EXPECT_EQ(ny->segmentKonto()->AsInteger(), 999999);
    // "Luk" stays while the row is refused; "Fortryd" takes the new row away.
    FForm->btnLuk->click();
    EXPECT_TRUE(FForm->isVisible());
    FForm->btnFortryd->click();
    // Back to the demo's three rules: the refused row is gone from the grid as well.
    EXPECT_EQ(Raekker(), QStringList({"111000/111005:11", "201000/201005:11", "201000/221000:12"}));
}

// "Gå til konto" stands on the first rule from the account on, and empties its field; a number above every rule
// changes nothing.
TEST_F(FSegmentKonteringTest, GaaTilKontoFindsTheFirstRuleFromTheAccountOn)
{
    Aabn();
    if (HasFatalFailure())
        return;
    // Not to be confused with GaaTil, which moves straight to a grid row: this one types into the
    // "Gå til konto" field and presses Enter.
    const auto gaaTil = [this](const QString &Konto) {
        FForm->edGaaTilKonto->setFocus();
        FForm->edGaaTilKonto->setText(Konto);
        QTest::keyClick(FForm->edGaaTilKonto, Qt::Key_Return);
    };
    gaaTil(QStringLiteral("150000"));
    ASSERT_NE(FForm->AktuelKontering(), nullptr);
    // No rule has account 150000. It lies between 111000 and 201000, so the first rule from there
    // on is one of 201000.
    EXPECT_EQ(FForm->AktuelKontering()->generelKonto()->AsInteger(), 201000);
    EXPECT_EQ(FForm->edGaaTilKonto->text().trimmed(), QString());

    // Puts the cursor back on 111000, so that a search that wrongly moved it would show.
    GaaTil(0, QStringLiteral("kundeSegment"));
    gaaTil(QStringLiteral("900000"));
    EXPECT_EQ(FForm->AktuelKontering()->generelKonto()->AsInteger(), 111000);
    // A number that finds nothing stays in the field, whereas one that does is cleared.
    EXPECT_FALSE(FForm->edGaaTilKonto->text().trimmed().isEmpty());
}

TEST_F(FSegmentKonteringTest, AboveType12TheRulesAreReadOnly)
{
    // Changed before the dialog is created, so that the screen opens with the higher type.
    FSystem->SetaktuelBrugertype(20);
    Aabn();
    if (HasFatalFailure())
        return;
    EXPECT_FALSE(FForm->MaaSkrive());
    // Keeps the cursor on row 0, because farve reads the colours of row 1.
    GaaTil(0, QStringLiteral("kundeSegment"));
    // A row other than the current one shows its own colours.
    const auto farve = [this](const QString &Egenskab) {
        QColor baggrund;
        QColor tekst;
        QFont skrift;
        const int kolonne = Grid()->KolonneIndeks(Egenskab);
        Grid()->CellColors(
            kolonne, Grid()->FixedRows() + 1, Grid()->GetColumnByGridCol(kolonne), baggrund, tekst, skrift);
        return baggrund;
    };
    EXPECT_EQ(farve(QStringLiteral("kundeSegment")), kGraa);
    // The segment account keeps a colour of its own even when the screen is read-only, so grey
    // cannot be expected across the whole row.
    EXPECT_EQ(farve(QStringLiteral("segmentKonto")), QColor(0xD2, 0xE1, 0xF6));
    // Triggering the menu item must have no effect: the demo's three rules are still all there is.
    FForm->mniNyKontering->trigger();
    EXPECT_EQ(Grid()->GetObjectList()->Count(), 3);
}

} // namespace FSegmentKonteringTest
} // namespace StandinTest
