// The RTF editor: what "&Gem", "L&uk" and Escape hand back, the read-only opening, the styling keys, the
// saved file, the outside editor's round trip and the pictures of remark texts.

#include <functional>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <QToolBar>

#include <gtest/gtest.h>

#include "common/VedDialog.h"
#include "controls/FShowMessage.h"
#include "controls/Q27Button.h"
#include "controls/Q27Label.h"
#include "modules/main/forms/FBekraeftImportRTF.h"
#include "modules/main/forms/FRichTextEditDialog2.h"
#include "platform/Rtf.h"

namespace FRichTextEditDialog2Test {

// The RTF editor is run in two ways: through the waiting call EditRtf, where a callback placed
// beforehand with VedDialog works the open dialog, and as a plain object whose controls are used
// directly. Text goes in through EditRtf or Indlaes, and the RTF that comes out is mostly read
// into a new document, so that formats are compared and not exact markup. The shared sample
// kRemark has a first paragraph "Grød jord" with "jord" in bold and a centred second one, "anden".
const QString kRemark = QString::fromLatin1(
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Arial;}}\\pard\\f0\\fs22 Gr\\'f8d \\b jord\\b0\\par "
    "\\qc anden\\par}");

class FRichTextEditDialog2Test : public ::testing::Test
{
protected:
    // The opener is held statically by the dialog class. The one set in a test captures a local
    // variable by reference, so it must not remain after that test.
    void TearDown() override { TfrmRichTextEditDialog2::SetEksternAabner(nullptr); }

    // The context object for the VedDialog callbacks; as a member it outlives everything in the
    // test body.
    QObject FKontekst;
};

TEST_F(FRichTextEditDialog2Test, GemReturnsPlainTextAndRtfLukAndEscapeLeaveBoth)
{
    // One way to close the dialog, and whether it saves, which is also what EditRtf must return.
    struct TLukning
    {
        const char *Navn;
        std::function<void(TfrmRichTextEditDialog2 *)> Luk;
        bool Gemt;
    };
    const TLukning lukninger[] = {
        {"&Gem", [](TfrmRichTextEditDialog2 *D) { QTest::mouseClick(D->btnOk, Qt::LeftButton); }, true},
        {"L&uk", [](TfrmRichTextEditDialog2 *D) { QTest::mouseClick(D->btnLuk, Qt::LeftButton); }, false},
        {"Escape", [](TfrmRichTextEditDialog2 *D) { QTest::keyClick(D->reEditor, Qt::Key_Escape); }, false},
    };
    for (const TLukning &l : lukninger) {
        SCOPED_TRACE(l.Navn);
        // On the way in this holds RTF; after a save it holds the plain text. The rtf variable
        // starts with a marker word, so that an untouched value can be told from one written
        // empty.
        QString tekst = kRemark;
        QString rtf = QStringLiteral("uændret");
        QString titel;
        bool set = false;
        VedDialog<TfrmRichTextEditDialog2>(&FKontekst, [&](TfrmRichTextEditDialog2 *D) {
            set = true;
            titel = D->windowTitle();
            EXPECT_TRUE(D->reEditor->isEnabled());
            EXPECT_TRUE(D->btnOk->isEnabled());
            l.Luk(D);
        });
        EXPECT_EQ(TfrmRichTextEditDialog2::EditRtf(nullptr, QStringLiteral("Note 4"), tekst, rtf, true), l.Gemt);
        // Shows that the callback ran; otherwise its expectations could be skipped unnoticed.
        EXPECT_TRUE(set);
        EXPECT_EQ(titel, QStringLiteral("RTF Editor [Note 4]"));
        if (!l.Gemt) {
            EXPECT_EQ(tekst, kRemark);
            EXPECT_EQ(rtf, QStringLiteral("uændret"));
            continue;
        }
        // Paragraphs are joined by CR LF with none after the last, although the sample ends its
        // last paragraph with \par.
        EXPECT_EQ(tekst, QString::fromUtf8("Grød jord\r\nanden"));
        EXPECT_TRUE(rtf.startsWith(QLatin1String("{\\rtf1"))) << rtf.toStdString();
        EXPECT_TRUE(rtf.contains(QLatin1String("\\b jord"))) << rtf.toStdString();
        EXPECT_TRUE(rtf.contains(QLatin1String("\\qc"))) << rtf.toStdString();
    }
}

TEST_F(FRichTextEditDialog2Test, AReadOnlyOpeningDisablesEveryEditingControl)
{
    QString tekst = kRemark;
    QString rtf;
    bool set = false;
    VedDialog<TfrmRichTextEditDialog2>(&FKontekst, [&](TfrmRichTextEditDialog2 *D) {
        set = true;
        // The list type is spelled out because the pointers are of different widget classes, from
        // which no common type could be deduced.
        for (QWidget *kontrol : std::initializer_list<QWidget *>{
                 D->tlbFunktioner, D->FontName, D->FontSize, D->sbPage, D->reEditor, D->btnOk})
            EXPECT_FALSE(kontrol->isEnabled()) << kontrol->objectName().toStdString();
        EXPECT_FALSE(D->mniRediger->isEnabled());
        // "Filer" stays in the menu bar, shown disabled: a read-only text has no file to go to.
        EXPECT_TRUE(D->mniFiler->isVisible());
        EXPECT_FALSE(D->mniFiler->isEnabled());
        EXPECT_TRUE(D->btnLuk->isEnabled());
        // "&Gem" cannot be reached by its key either.
        QTest::keyClick(D, Qt::Key_G, Qt::AltModifier);
        // Still visible means that Alt+G closed nothing. Escape then ends the waiting EditRtf
        // call.
        EXPECT_TRUE(D->isVisible());
        QTest::keyClick(D, Qt::Key_Escape);
    });
    // The last argument, false, is what opens the dialog read-only.
    EXPECT_FALSE(TfrmRichTextEditDialog2::EditRtf(nullptr, QString(), tekst, rtf, false));
    EXPECT_TRUE(set);
    EXPECT_EQ(tekst, kRemark);
}

TEST_F(FRichTextEditDialog2Test, MarkedTextSetsTheToolBarAndCtrlAloneStylesIt)
{
    TfrmRichTextEditDialog2 dialog;
    dialog.Indlaes(kRemark);
    dialog.show();
    QTextCursor markoer(dialog.reEditor->document());
    // Positions count from 0. In "Grød jord" the word "jord" fills 5 to 8, so marking from 6 to 9
    // takes "ord", wholly inside the bold run.
    markoer.setPosition(6);
    markoer.setPosition(9, QTextCursor::KeepAnchor);
    dialog.reEditor->setTextCursor(markoer);
    // Marking bold text presses the button and changes nothing; the loaded text is nothing to undo.
    EXPECT_TRUE(dialog.BoldButton->isChecked());
    EXPECT_FALSE(dialog.acFortryd->isEnabled());
    EXPECT_FALSE(dialog.reEditor->document()->isModified());
    // RTF gives sizes in half points, so \fs22 is 11 points.
    EXPECT_EQ(dialog.FontSize->value(), 11);
    EXPECT_EQ(dialog.FontName->currentText(), QStringLiteral("Arial"));
    // The column is that of the marking's start, 6 counted from 1, and not of the cursor's end at
    // 9.
    EXPECT_EQ(dialog.lblPosition->text(), QStringLiteral("Line:   1   Col:   7"));

    QTest::keyClick(dialog.reEditor, Qt::Key_B, Qt::ControlModifier);
    EXPECT_FALSE(dialog.BoldButton->isChecked());
    EXPECT_LT(dialog.reEditor->currentCharFormat().fontWeight(), QFont::Bold);
    QTest::keyClick(dialog.reEditor, Qt::Key_I, Qt::ControlModifier);
    QTest::keyClick(dialog.reEditor, Qt::Key_U, Qt::ControlModifier);
    EXPECT_TRUE(dialog.ItalicButton->isChecked());
    EXPECT_TRUE(dialog.UnderlineButton->isChecked());
    EXPECT_EQ(dialog.lblAendret->text(), QStringLiteral("Modified"));

    // The size typed and the alignment chosen go to the marked text; Ctrl+Tab types nothing.
    dialog.FontSize->setValue(16);
    dialog.RightAlign->trigger();
    dialog.BulletsButton->trigger();
    QTest::keyClick(dialog.reEditor, Qt::Key_Tab, Qt::ControlModifier);
    // The result is written as RTF and read into a fresh document, so the styles must survive in
    // the RTF and not only show in the editor.
    QTextDocument laest;
    Rtf::Laes(dialog.RichText(), laest);
    const QTextBlock foerste = laest.begin();
    // The unchanged text shows that none of the key presses replaced the marking or typed
    // anything.
    EXPECT_EQ(foerste.text(), QString::fromUtf8("Grød jord"));
    EXPECT_TRUE(foerste.blockFormat().alignment() & Qt::AlignRight);
    EXPECT_NE(foerste.textList(), nullptr);
    QTextCursor jord(&laest);
    // charFormat() describes the character before the cursor, so position 8 reads the "r" at index
    // 7, inside the marked text.
    jord.setPosition(8);
    EXPECT_EQ(jord.charFormat().fontPointSize(), 16);
    EXPECT_TRUE(jord.charFormat().fontItalic());
    EXPECT_TRUE(jord.charFormat().fontUnderline());
}

TEST_F(FRichTextEditDialog2Test, TheSavedFileHasThePageMarginsAndKeepsEveryCharacter)
{
    QTemporaryDir mappe;
    TfrmRichTextEditDialog2 dialog;
    // This text has no RTF header: Indlaes takes plain text as well.
    dialog.Indlaes(QString::fromUtf8("Ørred til 5 € og π"));
    const QString fil = mappe.filePath(QStringLiteral("note.rtf"));
    dialog.SaveRtfToFile(fil);
    QFile laes(fil);
    ASSERT_TRUE(laes.open(QIODevice::ReadOnly));
    const QByteArray indhold = laes.readAll();
    // RTF margins are in twips, 1440 to the inch: 1418 is about 25 mm at the sides, 1191 about 21
    // mm at top and bottom.
    EXPECT_TRUE(indhold.startsWith("{\\rtf1\\margl1418\\margr1418\\margt1191\\margb1191")) << indhold.toStdString();
    QTextDocument laest;
    // Read as Latin-1, one character per byte. € and π lie outside that set, so a file written as
    // plain UTF-8 would not come back right.
    Rtf::Laes(QString::fromLatin1(indhold), laest);
    EXPECT_EQ(laest.toPlainText(), QString::fromUtf8("Ørred til 5 € og π"));
}

TEST_F(FRichTextEditDialog2Test, TheOutsideEditorsChangesAreReadBackAndTheFileGoes)
{
    QString aabnet;
    // Stands in for the outside editor: it notes the path and rewrites the file at once, so the
    // change is already there when the dialog asks about reading it in.
    TfrmRichTextEditDialog2::SetEksternAabner([&aabnet](const QString &Fil) {
        aabnet = Fil;
        QFile skriv(Fil);
        ASSERT_TRUE(skriv.open(QIODevice::WriteOnly | QIODevice::Truncate));
        skriv.write("{\\rtf1 {\\b rettet} udenfor\\par}");
    });
    TfrmRichTextEditDialog2 dialog;
    dialog.Indlaes(QStringLiteral("oprindelig"));
    QString besked;
    int forsoeg = 0;
    VedDialog<TfrmBekraeftImportRTF>(&FKontekst, [&](TfrmBekraeftImportRTF *B) {
        // The first "&Indlæs" meets a file still held by the editor (gone); the second reads it.
        const QByteArray indhold = [&] {
            // The content is kept so that the file can be put back for the second attempt. The
            // inner function closes the file on return, before it is removed.
            QFile f(aabnet);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        QFile::remove(aabnet);
        // The message box opens from within the click below, so its callback has to be in place
        // first.
        VedDialog<TfrmShowMessage>(&FKontekst, [&](TfrmShowMessage *M) {
            besked = M->lblErrorTekst->text();
            M->btnKnap1->click();
        });
        ++forsoeg;
        B->btnIndlaes->click();
        // A failed read must leave the question open, or there would be no second attempt.
        EXPECT_TRUE(B->isVisible());
        QFile skriv(aabnet);
        ASSERT_TRUE(skriv.open(QIODevice::WriteOnly));
        skriv.write(indhold);
        // Closing writes the buffered bytes out before the second click reads the file.
        skriv.close();
        ++forsoeg;
        B->btnIndlaes->click();
    });
    // Runs the whole round trip and returns only when the question has been answered.
    dialog.ExportButtonClick();
    EXPECT_EQ(forsoeg, 2);
    EXPECT_TRUE(aabnet.endsWith(QLatin1String(".rtf")));
    EXPECT_TRUE(besked.startsWith(QStringLiteral("Fejl i load af: ") + aabnet)) << besked.toStdString();
    EXPECT_EQ(dialog.reEditor->toPlainText(), QStringLiteral("rettet udenfor"));
    EXPECT_FALSE(QFile::exists(aabnet));
}

TEST_F(FRichTextEditDialog2Test, ARemarksPictureIsAsHighAsItsTextUpTo2900Pixels)
{
    // The limit itself is still allowed. One pixel more falls back to 17 and is not cut down to
    // 2900.
    EXPECT_EQ(TfrmRichTextEditDialog2::BilledHoejde(2900), 2900);
    EXPECT_EQ(TfrmRichTextEditDialog2::BilledHoejde(2901), 17);

    const QImage kort = TfrmRichTextEditDialog2::RenderRtfToBitmap(kRemark, QColor(0x19, 0x47, 0x5F));
    EXPECT_EQ(kort.width(), 635);
    EXPECT_EQ(kort.depth(), 32);
    // The exact height depends on the fonts at hand, so the two lines are only held between the
    // fallback height and 100.
    EXPECT_GT(kort.height(), 17);
    EXPECT_LT(kort.height(), 100);
    // Neither line of text reaches the bottom right corner, so this pixel shows the background
    // colour given.
    EXPECT_EQ(kort.pixelColor(634, kort.height() - 1), QColor(0x19, 0x47, 0x5F));

    QString lang = QStringLiteral("{\\rtf1 ");
    // 400 lines pass the limit as soon as a line is higher than 2900 / 400 = 7.25 pixels.
    for (int i = 0; i < 400; ++i)
        lang += QStringLiteral("linie %1\\par ").arg(i);
    const QImage hoej = TfrmRichTextEditDialog2::RenderRtfToBitmap(lang + u'}', Qt::white);
    EXPECT_EQ(hoej.size(), QSize(635, 17));
}

} // namespace FRichTextEditDialog2Test
