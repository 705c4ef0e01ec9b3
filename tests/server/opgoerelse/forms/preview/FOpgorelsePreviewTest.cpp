// The statement preview pictures against the stand-in, as the demo consultant works on Østergård (property
// 10001, system number 5001) in its task period: "SKAT Preview" with its line tabs, remark tabs and the
// chart of five years; the remark tabs' switching, new and deleted remarks of the property, their pictures
// and their editing in the RTF editor; a group line's text saved under the preview's order; and the
// operating preview's edition choice and its lower pane on a remark tab.

#include <algorithm>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedBarSeries>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/Q27Panel.h"
#include "controls/Q27TreeGrid.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_co.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/main/MultiError.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FRichTextEditDialog2.h"
#include "modules/opgoerelse/forms/OpgoerelseModule.h"
#include "modules/opgoerelse/forms/billeder/BilledController.h"
#include "modules/opgoerelse/forms/preview/FOpgorelsePreview.h"
#include "modules/opgoerelse/forms/preview/PreviewController.h"
#include "modules/opgoerelse/forms/preview/framePreviewBemerkninger.h"
#include "modules/opgoerelse/forms/preview/framePreviewLinier.h"
#include "modules/opgoerelsebilleder/businessclasses/PreviewBemerkningStateCO.h"
#include "modules/udskrifter/forms/FAfsnitOgNoter.h"
#include "modules/udskrifter/forms/UdskrifterModule.h"
#include "server/opgoerelse/forms/OpgoerelseBilledeFixture.h"

namespace StandinTest {
namespace FOpgorelsePreviewTest {

// Drives the preview form through its own widgets and then checks what the widgets show and, for
// changes that are stored, what Count finds in the server's tables. The form tests open a picture
// by its code, "GS" or "GD", through Aabn and call Koer after an action before they read its
// result. Remark rows are found by name through Raekke, since a change can move them. The last
// test goes past the form and calls TPreviewController directly. A message left in FBeskeder fails
// the test at teardown.
class FOpgorelsePreviewTest : public OpgoerelseBilledeSkaermTest<TfrmOpgorelsePreview>
{
protected:
    void TearDown() override
    {
        // The form is destroyed and Koer run before the messages are checked, so that one raised
        // while the form closes still counts.
        FForm.reset();
        Koer();
        // EXPECT rather than ASSERT: a fatal failure would return here and skip the base class's
        // TearDown.
        EXPECT_TRUE(FBeskeder.isEmpty()) << FBeskeder.join(u'\n').toStdString();
        OpgoerelseBilledeSkaermTest::TearDown();
    }

    TfrmOpgorelsePreview *Aabn(const QString &Kode) { return AabnBillede(Kode, QSize(1280, 800)); }

    // Collects the tab texts in tab order and leaves hidden tabs out, so comparing with a full
    // list checks order and visibility at once. A position in the result is not a tab index if a
    // hidden tab comes before it.
    static QStringList Faner(const QTabWidget *Faner)
    {
        QStringList navne;
        for (int i = 0; i < Faner->count(); ++i) {
            if (Faner->isTabVisible(i))
                navne << Faner->tabText(i);
        }
        return navne;
    }

    // Gives the grid row, fixed rows included, so it can go straight to SetRow. The first match
    // wins when two remarks share a name, and -1 means there is none.
    static int Raekke(TQ27Grid *Grid, const QString &Navn)
    {
        for (int r = Grid->FixedRows(); r < Grid->RowCount(); ++r) {
            // A row whose object is missing or of another type gives null here and is passed over.
            const auto *b = dynamic_cast<const TPreviewBemerkningStateCO *>(Grid->ObjectOfRow(r));
            if (b && b->navn() == Navn)
                return r;
        }
        return -1;
    }
};

TEST_F(FOpgorelsePreviewTest, TheTaxPreviewShowsItsTabsAndTheChartOfFiveYears)
{
    TfrmOpgorelsePreview *form = Aabn(QStringLiteral("GS"));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle().left(12), QStringLiteral("SKAT Preview"));
    EXPECT_EQ(Faner(form->pcTabs),
        QStringList(
            {QString::fromUtf8("Resultatopgørelse"), QStringLiteral("Balance"), QStringLiteral("Specifikationer"),
                QString::fromUtf8("Privatøkonomi"), QString::fromUtf8("Nøgletal"), QString::fromUtf8("Bemærkninger"),
                QStringLiteral("Regnskabspraksis"), QString::fromUtf8("Skattemæssige forhold")}));
    EXPECT_GT(form->Bestillingsnummer(), 0);
    TfmPreviewLinier *resultat = form->fmLinier[0];
    ASSERT_NE(resultat, nullptr);
    EXPECT_GT(resultat->tgrPreviewLinier->listeAlle()->Count(), 2);
    TQ27TreeGrid *linier = resultat->tgrPreviewLinier;
    EXPECT_EQ(linier->Cells(1, linier->FixedRows()).trimmed(), QString::fromUtf8("Skattemæssigt resultat"));

    EXPECT_EQ(form->lbChartTitel->text(), QString::fromUtf8("Årets resultat de seneste fem år"));
    const QList<QAbstractSeries *> serier = form->chartHistory->chart()->series();
    ASSERT_EQ(serier.size(), 1);
    const auto *bjaelker = qobject_cast<QStackedBarSeries *>(serier.front());
    ASSERT_NE(bjaelker, nullptr);
    // One bar set per year, not one set with five values. The assertion also guards the positions
    // read below, up to at(4).
    ASSERT_EQ(bjaelker->count(), 5);
    // The sets run from the oldest year to the newest. DemoDato gives a yyyymmdd number, so
    // dividing by 10000 leaves the year: 20231231 becomes 2023.
    EXPECT_EQ(bjaelker->barSets().first()->label(), QString::number(DemoDato(4, 1231) / 10000));
    EXPECT_EQ(bjaelker->barSets().last()->label(), QString::number(DemoDato(0, 1231) / 10000));
    // The colour goes by the set's position, not by its year, and darkens towards the newest: the
    // red part falls from 0xA6 over 0x81 to 0x62.
    EXPECT_EQ(bjaelker->barSets().first()->color(), QColor(0xA6, 0xCE, 0xF7));
    EXPECT_EQ(bjaelker->barSets().at(1)->color(), QColor(0x81, 0xBA, 0xF3));
    EXPECT_EQ(bjaelker->barSets().at(4)->color(), QColor(0x62, 0xA9, 0xF0));

    // The tax preview has one edition and no choice of accounts.
    EXPECT_FALSE(form->panToolbarUdgaver->isEnabled());
    EXPECT_FALSE(form->panToolbarInternEkstern->isVisible());
    EXPECT_TRUE(form->panToolbarVersioner->isVisible());
    EXPECT_EQ(form->Version(), 0);
    // The enabled states are brought up to date by hand, so the checks below do not depend on when
    // the form would do it itself.
    form->UpdateControlStates();
    EXPECT_TRUE(form->tbAfsnitNoter->isEnabled());
    EXPECT_TRUE(form->rbKontroller->isChecked());
}

// "Afsnit og noter" opens on the preview's order at property level, with edition A below user type 30
// and J from it.
TEST_F(FOpgorelsePreviewTest, SectionsAndNotesOpenOnThePreviewsOrderAtPropertyLevel)
{
    // The dialog belongs to the udskrifter module, which is registered before the form that opens
    // it.
    RegisterUdskrifterModule();
    TfrmOpgorelsePreview *form = Aabn(QStringLiteral("GS"));
    ASSERT_NE(form, nullptr);
    // One form serves both rounds. The user type changes while it is open, so the edition must be
    // worked out when the dialog opens, not when the form does.
    for (const auto &[brugertype, udgave] : {std::pair{20, "A"}, std::pair{30, "J"}}) {
        SCOPED_TRACE(brugertype);
        FSystem->SetaktuelBrugertype(brugertype);
        form->UpdateControlStates();
        ASSERT_TRUE(form->mniAfsnitNoter->isEnabled());
        QString nummer;
        QString valgt;
        QChar niveau;
        // Set up before the key is pressed, because the callback is what reads the dialog and
        // closes it again. The values are copied out to be compared afterwards; if no dialog opens
        // they stay empty and the comparisons fail.
        VedDialog<TfrmAfsnitOgNoter>(form, [&](TfrmAfsnitOgNoter *D) {
            nummer = D->edBestillingsnr->text();
            valgt = D->edUdgave->text();
            niveau = D->Niveau();
            D->reject();
        });
        // Qt only triggers a shortcut in the active window, and in the second round the dialog of
        // the first has been in front.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        QTest::keyClick(form, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(nummer, QString::number(form->Bestillingsnummer()));
        EXPECT_EQ(valgt, QLatin1String(udgave));
        EXPECT_EQ(niveau, u'E');
    }
}

TEST_F(FOpgorelsePreviewTest, AUserAboveTwelveHasNoVersionsAndGetsVersionNought)
{
    // Set before the form opens, since the version panel is checked below without a call to
    // UpdateControlStates.
    FSystem->SetaktuelBrugertype(30);
    TfrmOpgorelsePreview *form = Aabn(QStringLiteral("GS"));
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->panToolbarVersioner->isVisible());
    EXPECT_FALSE(form->cmbVersion->isEnabled());
    EXPECT_EQ(form->Version(), 0);
    // The notes are not this user's: the lower pane offers supplementary information and controls only.
    EXPECT_FALSE(form->rbNotater->isEnabled());
    EXPECT_TRUE(form->rbSupplerendeOplysninger->isEnabled());
}

TEST_F(FOpgorelsePreviewTest, TheErrorPanelShowsWhileItHoldsLines)
{
    TfrmOpgorelsePreview *form = Aabn(QStringLiteral("GS"));
    ASSERT_NE(form, nullptr);
    // A precondition: if the panel were visible from the start, seeing it after VisFejl would
    // prove nothing.
    ASSERT_FALSE(form->frameErrorPanel->isVisible());
    // The test owns the error and lends the panel a raw pointer. The error is freed when the test
    // body ends, while the form lives on until TearDown; the panel has been cleared by then.
    const std::unique_ptr<TKOVError> fejl(
        TKOVError::CreateCode(QString(), 1702106, QString::fromUtf8("Billedet er låst")));
    form->frameErrorPanel->VisFejl(fejl.get(), TfmErrorPanel::tyAdvarsel, true);
    Koer();
    EXPECT_TRUE(form->frameErrorPanel->isVisible());
    form->frameErrorPanel->RydFejl();
    Koer();
    EXPECT_FALSE(form->frameErrorPanel->isVisible());
}

TEST_F(FOpgorelsePreviewTest, RemarksAreSwitchedAddedAndDeletedForTheProperty)
{
    TfrmOpgorelsePreview *form = Aabn(QStringLiteral("GS"));
    ASSERT_NE(form, nullptr);
    TfmPreviewBemerkninger *frame = form->fmBemerkninger[0];
    ASSERT_NE(frame, nullptr);
    // The two arrays count differently: remark frame 0 sits on tab 5, the sixth, after the five
    // tabs with lines.
    form->pcTabs->setCurrentWidget(form->tsID[5]);
    Koer();
    // While a remark tab is shown the lower panes are not.
    EXPECT_FALSE(form->panlSekundaer->isVisible());
    TQ27Grid *grid = frame->grBemerkninger;
    // These two row numbers are only used until the first change. After that each step looks its
    // row up again by name.
    const int national = Raekke(grid, QStringLiteral("Grundlag"));
    const int egen = Raekke(grid, QStringLiteral("Interessentskab"));
    ASSERT_GE(national, 0);
    ASSERT_GE(egen, 0);
    // A remark's rich text shows as a picture in its cell, the row as high as the picture.
    EXPECT_TRUE(grid->Cells(TfmPreviewBemerkninger::TekstKolonne, national).trimmed().isEmpty());
    const auto *grundlagFoer = dynamic_cast<const TPreviewBemerkningStateCO *>(grid->ObjectOfRow(national));
    ASSERT_NE(grundlagFoer, nullptr);
    EXPECT_EQ(grundlagFoer->bitmap().width(), 635);
    // The picture's height plus 4, but never below 21: a picture 30 high gives a row of 34, while
    // one 10 high would give 14 and so gets 21.
    EXPECT_EQ(grid->RowHeights(national), qMax(21, grundlagFoer->bitmap().height() + 4));
    grid->SetRow(national);
    // The menu items depend on the selected row, so they are refreshed after SetRow and before
    // they are read.
    frame->OpdaterPopup();
    EXPECT_TRUE(frame->mniAabn->isEnabled());
    EXPECT_TRUE(frame->mniPassiver->isEnabled());
    EXPECT_FALSE(frame->mniSlet->isEnabled());

    // A national remark switched off stays the national one, passive for the property.
    QTest::keyClick(grid, Qt::Key_P, Qt::ControlModifier);
    Koer();
    // Fetched from the grid again instead of reusing the pointer from before the key press, as the
    // row's object may have been replaced.
    auto *grundlag
        = dynamic_cast<TPreviewBemerkningStateCO *>(grid->ObjectOfRow(Raekke(grid, QStringLiteral("Grundlag"))));
    ASSERT_NE(grundlag, nullptr);
    EXPECT_EQ(grundlag->aktiv(), QLatin1Char('N'));
    // Switching off is stored as a choice for system number 5001 that points to the national
    // remark. The next count shows that no copy of the remark was made at property level for it.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM preview_bemerkning_valg v JOIN preview_bemerkning b ON b.id = "
                    "v.bemerkning_id WHERE b.navn = 'Grundlag' AND v.system_nummer = 5001 AND v.aktiv = 'N'"),
        1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM preview_bemerkning WHERE niveau = 'E' AND navn = 'Grundlag'"), 0);

    // A copy of the property's own remark is a new remark of the property, below it.
    grid->SetRow(Raekke(grid, QStringLiteral("Interessentskab")));
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    Koer();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM preview_bemerkning WHERE niveau = 'E' AND system_nummer = 5001 "
                    "AND navn = 'Interessentskab'"),
        2);
    // The national remark and the two that are now called "Interessentskab".
    EXPECT_EQ(grid->GetObjectList()->Count(), 3);

    // The own remark goes; the national one cannot be deleted.
    grid->SetRow(Raekke(grid, QStringLiteral("Interessentskab")));
    frame->OpdaterPopup();
    EXPECT_TRUE(frame->mniSlet->isEnabled());
    QTest::keyClick(grid, Qt::Key_Delete, Qt::ControlModifier);
    Koer();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM preview_bemerkning WHERE niveau = 'E' AND system_nummer = 5001 "
                    "AND navn = 'Interessentskab'"),
        1);
    EXPECT_EQ(grid->GetObjectList()->Count(), 2);
    grid->SetRow(Raekke(grid, QStringLiteral("Grundlag")));
    QTest::keyClick(grid, Qt::Key_Delete, Qt::ControlModifier);
    Koer();
    // Counted without a condition on the level, so the check would fail if the remark were gone
    // and also if a copy for the property had appeared.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM preview_bemerkning WHERE navn = 'Grundlag'"), 1);
}

TEST_F(FOpgorelsePreviewTest, ThePropertysOwnRemarkIsEditedAsRichTextAndANationalOneOnlyRead)
{
    TfrmOpgorelsePreview *form = Aabn(QStringLiteral("GS"));
    ASSERT_NE(form, nullptr);
    TfmPreviewBemerkninger *frame = form->fmBemerkninger[0];
    form->pcTabs->setCurrentWidget(form->tsID[5]);
    Koer();
    TQ27Grid *grid = frame->grBemerkninger;
    grid->setFocus();

    grid->SetRow(Raekke(grid, QStringLiteral("Grundlag")));
    // Shows that the dialog really opened. Without the flag the test would pass with none of the
    // callback's checks having run.
    bool laest = false;
    VedDialog<TfrmRichTextEditDialog2>(form, [&](TfrmRichTextEditDialog2 *D) {
        laest = true;
        EXPECT_FALSE(D->btnOk->isEnabled());
        EXPECT_TRUE(D->reEditor->toPlainText().startsWith(QStringLiteral("Regnskabet er udarbejdet")));
        D->btnLuk->click();
    });
    QTest::keyClick(grid, Qt::Key_O, Qt::ControlModifier);
    Koer();
    EXPECT_TRUE(laest);

    const int egen = Raekke(grid, QStringLiteral("Interessentskab"));
    grid->SetRow(egen);
    // Kept for the last check: the line added in the editor must make the picture, and with it the
    // row, higher.
    const int hoejdeFoer = grid->RowHeights(egen);
    bool rettet = false;
    VedDialog<TfrmRichTextEditDialog2>(form, [&](TfrmRichTextEditDialog2 *D) {
        rettet = true;
        EXPECT_EQ(D->windowTitle(), QStringLiteral("RTF Editor []"));
        ASSERT_TRUE(D->btnOk->isEnabled());
        // Ctrl+End and Return put the new text in a paragraph of its own at the end. Ctrl+B comes
        // before the typing, since with nothing selected it sets the format of what is written
        // next.
        QTest::keyClick(D->reEditor, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(D->reEditor, Qt::Key_Return);
        QTest::keyClick(D->reEditor, Qt::Key_B, Qt::ControlModifier);
        QTest::keyClicks(D->reEditor, QStringLiteral("Rettet "));
        // Inserted as a whole instead of key by key, since the dash and the Greek letters are not
        // plain keyboard characters. It takes the cursor's current format, here bold.
        D->reEditor->insertPlainText(QString::fromUtf8("– ved αβ"));
        D->btnOk->click();
    });
    QTest::keyClick(grid, Qt::Key_O, Qt::ControlModifier);
    Koer();
    ASSERT_TRUE(rettet);
    // Stored at once, bold and every character kept, without line breaks.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM preview_bemerkning WHERE niveau = 'E' AND system_nummer = 5001 AND navn = "
                    "'Interessentskab' AND tekst LIKE '%\\b %' AND tekst LIKE '%\\u945?\\u946?%' "
                    "AND instr(tekst, char(13)) = 0"),
        1);
    EXPECT_GT(grid->RowHeights(Raekke(grid, QStringLiteral("Interessentskab"))), hoejdeFoer);
}

TEST_F(FOpgorelsePreviewTest, AGroupLinesTextIsSavedUnderThePreviewsOrder)
{
    TfrmOpgorelsePreview *form = Aabn(QStringLiteral("GS"));
    ASSERT_NE(form, nullptr);
    TQ27TreeGrid *grid = form->fmLinier[0]->tgrPreviewLinier;
    const int foerste = grid->FixedRows();
    auto *overskrift = dynamic_cast<TPreviewLinieStateCO *>(grid->ObjectOfRow(foerste));
    auto *kolonner = dynamic_cast<TPreviewLinieStateCO *>(grid->ObjectOfRow(foerste + 1));
    ASSERT_NE(overskrift, nullptr);
    ASSERT_NE(kolonner, nullptr);
    // Whether a cell may be edited depends on both the line and the field: the heading's text may
    // be changed but not its note number, and on the line below not even the text.
    EXPECT_TRUE(TfmPreviewLinier::MaaRettes(overskrift, QStringLiteral("ltext")));
    EXPECT_FALSE(TfmPreviewLinier::MaaRettes(overskrift, QStringLiteral("noteNumber")));
    EXPECT_FALSE(TfmPreviewLinier::MaaRettes(kolonner, QStringLiteral("ltext")));

    // Focus, row and column must be in place before F2, which opens the editor in the current
    // cell. Column 1 holds the line's text.
    grid->setFocus();
    grid->SetRow(foerste);
    grid->SetCol(1);
    QTest::keyClick(grid, Qt::Key_F2);
    // The text replaced as a whole: Ctrl+A is the picture's "&Afsnit/noter..." here, not the cell's select-all.
    auto *celle = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_NE(celle, nullptr);
    celle->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Skattepligtig indkomst"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Return ends the cell and the move to another row leaves the line. The table is read only
    // after both.
    grid->SetRow(foerste + 2);
    Koer();
    // The text is searched for inside the stored line, and the order number limits the count to
    // this preview. Exactly one row means it was neither lost nor stored twice.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM preview_linie WHERE bestillingsnummer = "
                  + std::to_string(form->Bestillingsnummer()) + " AND linie LIKE '%Skattepligtig indkomst%'"),
        1);
}

TEST_F(FOpgorelsePreviewTest, TheOperatingPreviewCalculatesAnotherEditionOnce)
{
    TfrmOpgorelsePreview *form = Aabn(QStringLiteral("GD"));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle().left(13), QStringLiteral("DURAD Avuroru"));
    EXPECT_TRUE(form->panToolbarUdgaver->isEnabled());
    EXPECT_TRUE(form->panToolbarInternEkstern->isVisible());
    // Left to the server, the operating statement takes the internal accounts.
    EXPECT_TRUE(form->rbInterntRegnskab->isChecked());
    const int foerste = form->Bestillingsnummer();
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the signal is sent by hand. The editions follow the index: 0 is A, 1 is B and 2 is C.
    form->cmbUdgaver->setCurrentIndex(2);
    emit form->cmbUdgaver->activated(2);
    Koer();
    EXPECT_EQ(form->Udgave(), QLatin1Char('C'));
    const int anden = form->Bestillingsnummer();
    // Another edition is an order of its own with a higher number. Choosing the same edition again
    // must keep that number, and the table must still hold a single order for C.
    EXPECT_GT(anden, foerste);
    emit form->cmbUdgaver->activated(2);
    Koer();
    EXPECT_EQ(form->Bestillingsnummer(), anden);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM preview_bestilling WHERE udgave = 'C'"), 1);
}

// The labels the chart draws on its value axis: its texts but the years under the bars.
QStringList VaerdiLabels(const QChartView *Diagram)
{
    QStringList aar;
    for (QAbstractAxis *akse : Diagram->chart()->axes(Qt::Horizontal))
        if (auto *kategorier = qobject_cast<QBarCategoryAxis *>(akse))
            aar = kategorier->categories();
    QStringList labels;
    for (const QGraphicsItem *item : Diagram->scene()->items()) {
        const auto *tekst = dynamic_cast<const QGraphicsTextItem *>(item);
        if (tekst && tekst->isVisible() && !tekst->toPlainText().isEmpty() && !aar.contains(tekst->toPlainText()))
            labels.append(tekst->toPlainText());
    }
    return labels;
}

// The operating preview's chart of the year's result reads its amounts with the thousands separated, as
// every amount of the program.
TEST_F(FOpgorelsePreviewTest, TheChartsValueAxisReadsInTheProgramsNumberForm)
{
    TfrmOpgorelsePreview *form = Aabn(QStringLiteral("GD"));
    ASSERT_NE(form, nullptr);
    // The labels are not sure to be drawn as soon as the form is open. Without the wait the list
    // could be empty, and the loop below would pass without checking anything.
    ASSERT_TRUE(VentPaa([form] { return VaerdiLabels(form->chartHistory).size() > 2; }));
    const QStringList labels = VaerdiLabels(form->chartHistory);
    // One to three digits, then groups of a dot and three digits: "-300" and "1.250.000" match,
    // "1250" and "1,250" do not.
    const QRegularExpression dansk(QStringLiteral("^-?\\d{1,3}(\\.\\d{3})*$"));
    for (const QString &label : labels)
        EXPECT_TRUE(dansk.match(label).hasMatch()) << label.toStdString();
    // The result of a year runs to more than a thousand.
    EXPECT_TRUE(std::any_of(labels.cbegin(), labels.cend(), [](const QString &L) { return L.contains(u'.'); }))
        << labels.join(u' ').toStdString();
}

TEST_F(FOpgorelsePreviewTest, TheControllerUnpacksTheAnswerAndKeepsWhatItDidNotBring)
{
    TPreviewController controller;
    TPreviewSvar svar;
    // Put in beforehand to show that an answer without errors leaves the object already held in
    // place. The raw pointer is kept to compare identity, not content.
    svar.Fejl = std::make_unique<TMultiError>();
    const TMultiError *foer = svar.Fejl.get();
    // Starting values the call must replace: true and 0 below can only have come from the answer.
    bool intern = false;
    int version = -1;
    controller.BehandlPreview(QStringLiteral("GD"), QChar(u'B'), false, true, true, intern, version, svar);
    EXPECT_EQ(svar.Fejl.get(), foer);
    EXPECT_EQ(svar.Meddelelser, nullptr);
    EXPECT_GT(svar.Bestillingsnummer, 0);
    EXPECT_TRUE(intern);
    EXPECT_EQ(version, 0);
    for (TPreviewArbejdsblokFaneStateCO *fane : svar.Arbejdsblokke) {
        ASSERT_NE(fane, nullptr);
        EXPECT_FALSE(fane->name().isEmpty());
        EXPECT_FALSE(fane->linier().isEmpty());
    }
    ASSERT_NE(svar.Bemerkninger[0], nullptr);
    EXPECT_EQ(svar.Bemerkninger[0]->name(), QString::fromUtf8("Bemærkninger"));
    EXPECT_EQ(svar.Bemerkninger[0]->linier().size(), 2);
    // A remark tab without content is still an object, with an empty name. Testing for null is
    // therefore not enough to tell whether the tab is in use.
    ASSERT_NE(svar.Bemerkninger[7], nullptr);
    EXPECT_TRUE(svar.Bemerkninger[7]->name().isEmpty());
    ASSERT_NE(svar.Statistik, nullptr);
    EXPECT_EQ(svar.Statistik->Count(), 5);
    EXPECT_NE(svar.Status, nullptr);

    // A refused preview leaves the answer held as it was.
    const int bestilling = svar.Bestillingsnummer;
    // The code "GX" is refused with an exception. The same svar is passed in again, so the order
    // number and the tabs from the first call must survive: nothing in it may be replaced before
    // the call has succeeded.
    EXPECT_THROW(
        controller.BehandlPreview(QStringLiteral("GX"), QChar(u'A'), false, false, false, intern, version, svar),
        EKOVSaveException);
    EXPECT_EQ(svar.Bestillingsnummer, bestilling);
    EXPECT_NE(svar.Arbejdsblokke[0], nullptr);
}

} // namespace FOpgorelsePreviewTest
} // namespace StandinTest
