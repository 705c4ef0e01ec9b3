// The band designer of the print templates: the chosen view moved and sized by arrow keys and by the
// mouse, each step undone, a band sized at its edge, fields placed from the data tree, the inspector's
// values, copy and paste, a design holding parts this client does not know kept through the edits, and the
// settings dialogs wide enough for their titles.

#include <memory>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "common/VentPaa.h"
#include "modules/fakturering/forms/udskrift/SkabelonDesigner.h"
#include "platform/ReportDesign.h"

namespace SkabelonDesignerTest {

// A page header holding one memo, a line band under it; the stored form carries an attribute and an
// element no client of ours knows.
const char kDesign[]
    = R"(<report Fremtid="1"><page Name="Page1">)"
      R"(<band Kind="PageHeader" Name="PageHeader1" Height="80">)"
      R"(<memo Name="Memo1" Left="20" Top="16" Width="100" Height="20" Skygge="blaa">[Kunde."Navn"]</memo>)"
      R"(<vandmaerke Tekst="KOPI"/>)"
      R"(</band><band Kind="MasterData" Name="MasterData1" Height="24" DataSet="Fakturalinie"/>)"
      R"(</page></report>)";

// Each test gets its own design and designer. The designer works on FDesign through a pointer, so
// the tests act through keys, mouse and calls on FDesigner and read the result straight from
// FDesign. FDesign is declared before FDesigner and so outlives it when the fixture is torn down.
class SkabelonDesignerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        FDesign.LoadFromXml(QByteArray(kDesign));
        FDesigner = std::make_unique<TSkabelonDesigner>();
        FDesigner->resize(1200, 700);
        FDesigner->SetDesign(&FDesign);
        // The order counts: a later test picks Adresse1 as child 1 of the first tree item.
        FDesigner->SetDataSets({{QStringLiteral("Kunde"), {QStringLiteral("Navn"), QStringLiteral("Adresse1")}}});
        FDesigner->show();
        // The mouse and key events need a window that is really up. A fatal failure here in SetUp
        // makes googletest skip the test body.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FDesigner.get()));
    }

    // Looked up by name at each call, so no test holds an old pointer to the memo over an edit or
    // an undo.
    TDesignObject *Memo() const { return FDesign.FindObject(QStringLiteral("Memo1")); }
    QWidget *Flade() const { return FDesigner->Arbejdsflade(); }

    void Klik(QPointF Pos) { QTest::mouseClick(Flade(), Qt::LeftButton, Qt::NoModifier, Pos.toPoint()); }

    // A press, a move in steps and a release, as a hand drags.
    void Traek(QPointF Fra, QPointF Til)
    {
        // Positions are in the work area's own coordinates, the same that PaaFlade gives for views
        // and bands.
        QTest::mousePress(Flade(), Qt::LeftButton, Qt::NoModifier, Fra.toPoint());
        // Four equal steps, the last one landing on Til: a drag of (41, 9) passes (10.25, 2.25),
        // (20.5, 4.5) and (30.75, 6.75) on its way.
        for (int i = 1; i <= 4; ++i) {
            const QPointF pos = Fra + (Til - Fra) * i / 4.0;
            // A move has no button that caused it, hence NoButton; the held left button goes in
            // the buttons state, which is how a widget tells a drag from a hover.
            QMouseEvent flyt(
                QEvent::MouseMove, pos, Flade()->mapToGlobal(pos), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(Flade(), &flyt);
        }
        QTest::mouseRelease(Flade(), Qt::LeftButton, Qt::NoModifier, Til.toPoint());
    }

    TReportDesign FDesign;
    std::unique_ptr<TSkabelonDesigner> FDesigner;
};

TEST_F(SkabelonDesignerTest, ArrowKeysMoveAndSizeTheChosenViewAndEachStepIsUndone)
{
    Klik(FDesigner->PaaFlade(Memo()).center());
    ASSERT_EQ(FDesigner->ValgtObjekt(), Memo());
    // Each row starts from the bounds the row before left, so the order of the rows matters. A
    // plain arrow moves by 1, Ctrl moves by 4 (left 21 becomes 17), and Shift leaves the corner
    // and changes the size by 1 (width 100 to 101, height 20 to 19).
    const struct
    {
        Qt::Key Tast;
        Qt::KeyboardModifiers Med;
        QRectF Derefter;
    } tilfaelde[] = {
        {Qt::Key_Right, Qt::NoModifier, {21, 16, 100, 20}},
        {Qt::Key_Down, Qt::NoModifier, {21, 17, 100, 20}},
        {Qt::Key_Left, Qt::ControlModifier, {17, 17, 100, 20}},
        {Qt::Key_Up, Qt::NoModifier, {17, 16, 100, 20}},
        {Qt::Key_Right, Qt::ShiftModifier, {17, 16, 101, 20}},
        {Qt::Key_Up, Qt::ShiftModifier, {17, 16, 101, 19}},
    };
    for (const auto &t : tilfaelde) {
        QTest::keyClick(Flade(), t.Tast, t.Med);
        EXPECT_EQ(Memo()->Bounds, t.Derefter) << t.Tast << " " << int(t.Med);
    }
    // Undoing row i + 1 must give the bounds after row i. With six rows i runs from 4 down to -1,
    // where -1 stands for the bounds before the first key. The size is cast to int because the
    // index has to go below zero.
    for (int i = int(std::size(tilfaelde)) - 2; i >= -1; --i) {
        ASSERT_TRUE(FDesigner->KanFortryde());
        FDesigner->Fortryd();
        EXPECT_EQ(Memo()->Bounds, i >= 0 ? tilfaelde[i].Derefter : QRectF(20, 16, 100, 20)) << i;
        EXPECT_EQ(FDesigner->ValgtObjekt(), Memo()) << "the choice outlives the undo";
    }
    // Six keys and six undos leave nothing, so the click that chose the memo made no step of its
    // own.
    EXPECT_FALSE(FDesigner->KanFortryde());
}

TEST_F(SkabelonDesignerTest, TheMouseMovesAndSizesOnTheGridAndSizesABandAtItsEdge)
{
    const QRectF r = FDesigner->PaaFlade(Memo());
    // Left 20 + 41 = 61 goes to 60 and top 16 + 9 = 25 goes to 24, the nearest grid lines.
    Traek(r.center(), r.center() + QPointF(41, 9));
    EXPECT_EQ(Memo()->Bounds, QRectF(60, 24, 100, 20)) << "moved in steps of the 4 unit grid";
    // Asked for again, since the drag has moved the memo and the old rectangle no longer holds its
    // corner.
    const QRectF flyttet = FDesigner->PaaFlade(Memo());
    // The lower right corner sizes instead of moving. The raw size 130 by 30 lies midway between
    // grid steps and goes up to 132 by 32.
    Traek(flyttet.bottomRight(), flyttet.bottomRight() + QPointF(30, 10));
    EXPECT_EQ(Memo()->Bounds, QRectF(60, 24, 132, 32));

    TDesignBand *linjer = FDesign.Pages().front()->Bands().back().get();
    const QRectF baand = FDesigner->PaaFlade(linjer);
    // The band is taken at the middle of its lower edge; 16 further down makes its height 24 + 16
    // = 40.
    Traek(QPointF(baand.center().x(), baand.bottom()), QPointF(baand.center().x(), baand.bottom() + 16));
    EXPECT_EQ(linjer->Height, 40);

    // A view dropped over another band moves into it.
    const QRectF fra = FDesigner->PaaFlade(Memo());
    const QRectF til = FDesigner->PaaFlade(linjer);
    // The memo is gripped 4 inside its corner, so the corner lands 4 before the drop point: 104 -
    // 4 = 100 and 8 - 4 = 4, counted from the corner of the new band.
    Traek(fra.topLeft() + QPointF(4, 4), QPointF(til.left() + 104, til.top() + 8));
    EXPECT_EQ(Memo()->Parent, linjer);
    EXPECT_EQ(Memo()->Bounds.topLeft(), QPointF(100, 4));

    // One undo for each of the four drags: the move, the sizing, the band's height and the change
    // of band. Moving into another band is thus one step, parent and position together.
    for (int i = 0; i < 4; ++i)
        FDesigner->Fortryd();
    EXPECT_EQ(Memo()->Bounds, QRectF(20, 16, 100, 20));
    // The bands are fetched from the design again, so these checks do not rest on the band pointer
    // taken before the undos.
    EXPECT_EQ(Memo()->Parent, FDesign.Pages().front()->Bands().front().get());
    EXPECT_EQ(FDesign.Pages().front()->Bands().back()->Height, 24);
}

TEST_F(SkabelonDesignerTest, WhatThisClientDoesNotKnowIsKeptThroughTheEdits)
{
    Klik(FDesigner->PaaFlade(Memo()).center());
    QTest::keyClick(Flade(), Qt::Key_Right);
    // Set and then undone, so the saved text has been through both an edit and an undo, while the
    // arrow key's move stays.
    EXPECT_TRUE(FDesigner->SaetEgenskab(QStringLiteral("Width"), QStringLiteral("19")));
    FDesigner->Fortryd();
    const QByteArray gemt = FDesign.SaveToXml();
    // The unknown parts sit in three places: an attribute on the root, one on the edited memo
    // itself, and a whole element inside a band.
    EXPECT_TRUE(gemt.contains(R"(Fremtid="1")")) << gemt.constData();
    EXPECT_TRUE(gemt.contains(R"(Skygge="blaa")")) << gemt.constData();
    EXPECT_TRUE(gemt.contains(R"(<vandmaerke Tekst="KOPI"/>)")) << gemt.constData();
    EXPECT_EQ(Memo()->Bounds, QRectF(21, 16, 100, 20));
    // One of the two edits is still in force, so the design counts as changed after the undo.
    EXPECT_TRUE(FDesigner->Aendret());
}

TEST_F(SkabelonDesignerTest, TheInspectorSetsAValueOrRefusesItWithoutAnUndoStep)
{
    Klik(FDesigner->PaaFlade(Memo()).center());
    auto *inspector = FDesigner->findChild<QTableWidget *>(QStringLiteral("tbObjektInspector"));
    ASSERT_NE(inspector, nullptr);
    // The row is found by its property name in column 0, so the test does not depend on the order
    // of the rows; -1 means not found.
    int bredde = -1;
    for (int i = 0; i < inspector->rowCount(); ++i)
        if (inspector->item(i, 0)->text() == QLatin1String("Width"))
            bredde = i;
    ASSERT_GE(bredde, 0);
    EXPECT_EQ(inspector->item(bredde, 1)->text(), QStringLiteral("100"));
    // Setting the item's text makes the table signal a change, as typing in the cell does. The
    // result is waited for, so the test also holds if the value is applied later from the event
    // loop.
    inspector->item(bredde, 1)->setText(QStringLiteral("18"));
    ASSERT_TRUE(VentPaa([this] { return Memo()->Bounds.width() == 18; }));
    EXPECT_TRUE(FDesigner->KanFortryde());

    // A property of few values offers them in a list.
    int justering = -1;
    for (int i = 0; i < inspector->rowCount(); ++i)
        if (inspector->item(i, 0)->text() == QLatin1String("HAlign"))
            justering = i;
    ASSERT_GE(justering, 0);
    auto *valg = qobject_cast<QComboBox *>(inspector->cellWidget(justering, 1));
    ASSERT_NE(valg, nullptr);
    const int hoejre = valg->findText(QStringLiteral("Right"));
    ASSERT_GE(hoejre, 0);
    valg->setCurrentIndex(hoejre);
    // Qt sends activated for a choice made by the user and not for setCurrentIndex, so the test
    // sends it itself.
    emit valg->activated(hoejre);
    ASSERT_TRUE(VentPaa([this] { return static_cast<TDesignMemo *>(Memo())->HAlign == TReportText::THAlign::Right; }));
    // Takes back the alignment; the next undo takes back the width, 18 to 100, and empties the
    // undo list for the refusal below.
    FDesigner->Fortryd();

    FDesigner->Fortryd();
    // The text is no number and is refused. Had the refusal left a step behind, KanFortryde would
    // now be true.
    EXPECT_FALSE(FDesigner->SaetEgenskab(QStringLiteral("Width"), QStringLiteral("bred")));
    EXPECT_FALSE(FDesigner->KanFortryde());
    EXPECT_EQ(Memo()->Bounds.width(), 100);

    // A band's own properties when the band is chosen.
    TDesignBand *linjer = FDesign.Pages().front()->Bands().back().get();
    FDesigner->VaelgBaand(linjer);
    // The same call as for a view: what is chosen decides whose property is set.
    EXPECT_TRUE(FDesigner->SaetEgenskab(QStringLiteral("DataSet"), QStringLiteral("Tilbudlinie")));
    EXPECT_EQ(linjer->DataSet, QStringLiteral("Tilbudlinie"));
}

TEST_F(SkabelonDesignerTest, FieldsFromTheDataTreeCopiesAndDeletions)
{
    TDesignBand *linjer = FDesign.Pages().front()->Bands().back().get();
    // The chosen band is the one the new field is placed in, as the check of its Parent shows.
    FDesigner->VaelgBaand(linjer);
    auto *trae = FDesigner->findChild<QTreeWidget *>(QStringLiteral("tvDatatrae"));
    ASSERT_NE(trae, nullptr);
    QTreeWidgetItem *adresse = trae->topLevelItem(0)->child(1);
    // The signal is sent directly in place of a real double click, which would need the item's
    // place on the screen.
    emit trae->itemDoubleClicked(adresse, 0);
    auto *felt = dynamic_cast<TDesignMemo *>(FDesigner->ValgtObjekt());
    ASSERT_NE(felt, nullptr);
    EXPECT_EQ(felt->Text, QStringLiteral("[Kunde.\"Adresse1\"]"));
    EXPECT_EQ(felt->Parent, linjer);
    // Memo1 is taken by the design, so the new memo gets the next free number.
    EXPECT_EQ(felt->Name, QStringLiteral("Memo2"));

    FDesigner->Kopier();
    // The paste chooses the copy, gives it a free name and shifts it by (8, 8) so that it does not
    // cover the one it came from.
    FDesigner->SaetInd();
    auto *kopi = dynamic_cast<TDesignMemo *>(FDesigner->ValgtObjekt());
    ASSERT_NE(kopi, nullptr);
    EXPECT_EQ(kopi->Name, QStringLiteral("Memo3"));
    EXPECT_EQ(kopi->Text, felt->Text);
    EXPECT_EQ(kopi->Bounds.topLeft(), felt->Bounds.topLeft() + QPointF(8, 8));

    // Acts on the copy, which is still chosen after the paste.
    QTest::keyClick(Flade(), Qt::Key_Delete);
    EXPECT_EQ(FDesign.FindObject(QStringLiteral("Memo3")), nullptr);
    FDesigner->Fortryd();
    EXPECT_NE(FDesign.FindObject(QStringLiteral("Memo3")), nullptr);

    // The keys of cut and paste, in the work area.
    QApplication::setActiveWindow(FDesigner.get());
    Flade()->setFocus();
    // The key combinations below are meant for the work area, so the test goes on first when it
    // has the focus.
    ASSERT_TRUE(VentPaa([this] { return Flade()->hasFocus(); }));
    FDesigner->Vaelg(FDesign.FindObject(QStringLiteral("Memo3")));
    QTest::keyClick(Flade(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(FDesign.FindObject(QStringLiteral("Memo3")), nullptr);
    QTest::keyClick(Flade(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_NE(FDesigner->ValgtObjekt(), nullptr);
    // The cut freed the name Memo3, so the pasted view can take it again.
    EXPECT_EQ(FDesigner->ValgtObjekt()->Name, QStringLiteral("Memo3"));
}

TEST_F(SkabelonDesignerTest, TheSettingsDialogsAreWideEnoughForTheirTitles)
{
    // The window manager of the journeys takes over 100 px beside a bold title for the bar's icon, its three
    // buttons and their gaps: a box 161 px wide showed "Ra... ing", a dialog 200 px wide "Sideo...ætning".
    constexpr int kRammensKnapper = 110;
    QFont fed = QApplication::font("QMdiSubWindowTitleBar");
    fed.setBold(true);
    // The dialogs are opened through pointers to members, so both go through the same reading and
    // measuring.
    const struct
    {
        void (TSkabelonDesigner::*Vis)();
        const char *Titel;
    } tilfaelde[] = {
        {&TSkabelonDesigner::VisRapportOpsaetning, "Rapportopsætning"},
        {&TSkabelonDesigner::VisSideOpsaetning, "Sideopsætning"},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Titel);
        QString titel;
        int bredde = 0;
        // The dialog runs its own loop: it is read and closed from inside it, once shown.
        QTimer vagt;
        // Runs every 10 ms and returns until a visible modal dialog is there. If none were read,
        // the title would stay empty and the check of it would fail.
        QObject::connect(&vagt, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            titel = dialog->windowTitle();
            bredde = dialog->frameGeometry().width();
            dialog->reject();
        });
        // Must start before the dialog is opened, since that call does not return until the dialog
        // is closed.
        vagt.start(10);
        (FDesigner.get()->*t.Vis)();
        EXPECT_EQ(titel, QString::fromUtf8(t.Titel));
        EXPECT_GE(bredde, QFontMetrics(fed).horizontalAdvance(titel) + kRammensKnapper);
    }
}

} // namespace SkabelonDesignerTest
