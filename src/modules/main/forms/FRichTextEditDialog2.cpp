/*
 * Runs a modal rich text editor around one QTextEdit and converts its document to and from RTF
 * through Rtf::Laes and Rtf::Skriv. EditRtf is the usual path: it builds the dialog, loads the
 * text with Indlaes, sets the access with SetRedigerbar, and copies the result out when the dialog
 * closes with mrOk. Commands go from the tool bar, menus, font row and key filter to the editor,
 * and the editor's signals come back through OpdaterVaerktoej and OpdaterHandlinger to refresh the
 * controls. FOpdaterer marks such a refresh so that it is not taken for a user's choice.
 * RenderRtfToBitmap needs no dialog and lays the text out in a document of its own.
 */
#include "modules/main/forms/FRichTextEditDialog2.h"

#include <cmath>
#include <memory>
#include <mutex>
#include <utility>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextList>
#include <QTimer>
#include <QToolBar>

#include "controls/FOm.h"
#include "controls/Q27FilDialog.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/frameErrorPanel.h"
#include "modules/main/Q27FileUtils.h"
#include "modules/main/forms/FBekraeftImportRTF.h"
#include "platform/Rtf.h"

using namespace Q27Layout;

namespace {

const QString kRtfFilter = QStringLiteral("Rich text format (*.rtf)");
const QString kRtfStart = QStringLiteral("{\\rtf1");
// Page margins of 1418 twips left and right and 1191 twips top and bottom.
const QString kRtfStartMedMarginer = QStringLiteral("{\\rtf1\\margl1418\\margr1418\\margt1191\\margb1191");
const QString kRtfStandardFont = QStringLiteral("Arial");
constexpr int kRtfStandardStoerrelse = 11;
// Left and right margin inside the editor's document, in pixels; SetEditMargins applies it.
constexpr int kRtfKantMargin = 6;

// Guards gRtfAabner, which is shared by all instances. Hold it only while assigning or copying the
// function, never while calling it.
std::mutex gRtfAabnerLaas;
TfrmRichTextEditDialog2::TAabner gRtfAabner;

// The editor and RenderRtfToBitmap both take their default font from here, so text without a font
// of its own gets the same family and size on screen and in the picture.
QFont RtfStandardSkrift()
{
    return QFont(kRtfStandardFont, kRtfStandardStoerrelse);
}

// Sets both Window and Base because frames paint their background with the first and text edits
// with the second. Without the auto-fill flag a plain child widget would let its parent's colour
// through. The palette is copied first, so the other colours stay.
void SaetBaggrund(QWidget *Kontrol, const QColor &Farve)
{
    QPalette farver = Kontrol->palette();
    farver.setColor(QPalette::Window, Farve);
    farver.setColor(QPalette::Base, Farve);
    Kontrol->setPalette(farver);
    Kontrol->setAutoFillBackground(true);
}

} // namespace

TfrmRichTextEditDialog2::TfrmRichTextEditDialog2(QWidget *Owner)
    : TfrmQ27Dialog(Owner, DialogFlags() | Qt::WindowMaximizeButtonHint)
{
    setObjectName(QStringLiteral("frmRichTextEditDialog2"));
    setWindowTitle(QStringLiteral("RTF Editor"));
    // The menu bar and tool bar must exist before Build, which places both in the layout. Their
    // handlers use reEditor only when triggered, so they can be connected before the editor is set
    // up.
    OpretMenuer();
    OpretVaerktoej();
    Build(this,
        Column({
                   Widget(tlbFunktioner),
                   Row({Q27_CONTROL(FontName).MinimumWidth(220), Q27_CONTROL(FontSize), Stretch()}),
                   Q27_CONTROL(pnlBaggrund)
                       .Layout(Column({Q27_CONTROL(sbPage)
                                              .Layout(Column({Q27_CONTROL(reEditor).Stretch(1)}).Margins(38, 8, 38, 8))
                                              .Align(Qt::AlignHCenter)
                                              .Stretch(1)})
                                   .Margins(12))
                       .Stretch(1),
                   Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
                   Row({Stretch(), Q27_CONTROL(btnOk).Caption("&Gem").Default(),
                       Q27_CONTROL(btnLuk).Caption("L&uk").NoAutoDefault()}),
                   Q27_CONTROL(StatusBar),
               })
            .MenuBar(mnMain));
    fmErrorPanel->SkjulPanel();

    FontName->setToolTip(QString::fromUtf8("Vælg font"));
    FontName->setEditable(false);
    FontSize->setToolTip(QString::fromUtf8("Fontstørrelse"));
    FontSize->setRange(1, 1638);
    FontSize->setValue(kRtfStandardStoerrelse);
    SaetBaggrund(pnlBaggrund, QColor(0x00, 0x69, 0x9B));
    SaetBaggrund(sbPage, Qt::white);
    // The page's 738 pixels less the 38 pixel margins on both sides in the layout above leave 662,
    // the editor's minimum width. Change the three numbers together.
    sbPage->setMinimumWidth(738);
    reEditor->setMinimumSize(662, 360);
    reEditor->setFrameShape(QFrame::NoFrame);
    reEditor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    reEditor->setAcceptRichText(true);
    reEditor->document()->setDefaultFont(RtfStandardSkrift());
    reEditor->setCurrentFont(RtfStandardSkrift());
    // Lets eventFilter see key presses before the text edit handles them.
    reEditor->installEventFilter(this);
    SetEditMargins();

    lblPosition = new QLabel(StatusBar);
    lblPosition->setObjectName(QStringLiteral("lblPosition"));
    lblPosition->setMinimumWidth(120);
    lblAendret = new QLabel(StatusBar);
    lblAendret->setObjectName(QStringLiteral("lblAendret"));
    lblAendret->setMinimumWidth(60);
    lblAendret->setAlignment(Qt::AlignCenter);
    lblTom = new QLabel(StatusBar);
    lblTom->setObjectName(QStringLiteral("lblTom"));
    lblTom->setMinimumWidth(50);
    StatusBar->addWidget(lblPosition);
    StatusBar->addWidget(lblAendret);
    StatusBar->addWidget(lblTom, 1);
    StatusBar->setSizeGripEnabled(false);

    // Filled before the font box is connected further down, so that filling it cannot restyle the
    // text.
    LoadFontNames();

    connect(reEditor, &QTextEdit::cursorPositionChanged, this, [this] { OpdaterVaerktoej(); });
    connect(reEditor, &QTextEdit::currentCharFormatChanged, this, [this] { OpdaterVaerktoej(); });
    connect(reEditor, &QTextEdit::selectionChanged, this, [this] { OpdaterHandlinger(); });
    connect(reEditor, &QTextEdit::undoAvailable, this, [this] { OpdaterHandlinger(); });
    connect(reEditor, &QTextEdit::textChanged, this, [this] {
        fmErrorPanel->Ryd(false);
        ShowModified();
    });
    // Connected to the document itself, not the editor. Indlaes loads into this same document, so
    // the connection outlasts a load; putting another document into the editor would lose it.
    connect(reEditor->document(), &QTextDocument::modificationChanged, this, [this] { ShowModified(); });
    // Whether pasting is possible depends on the clipboard, which can change while the user is in
    // another program.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, [this] { OpdaterHandlinger(); });
    // Selecting an entry from code emits this signal as well, so the flag separates a refresh from
    // a user's choice. Capturing Navn by reference is fine because Stil calls the function before
    // it returns.
    connect(FontName, &QComboBox::currentTextChanged, this, [this](const QString &Navn) {
        if (!FOpdaterer && !Navn.isEmpty())
            Stil([&Navn](QTextCharFormat &F) { F.setFontFamilies({Navn}); });
    });
    connect(FontSize, &QSpinBox::valueChanged, this, [this](int Stoerrelse) {
        if (!FOpdaterer)
            Stil([Stoerrelse](QTextCharFormat &F) { F.setFontPointSize(Stoerrelse); });
    });
    connect(btnOk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrOk); });
    connect(btnLuk, &QPushButton::clicked, this, [this] { reject(); });

    // The signals above report changes only, so the starting state is shown by hand.
    OpdaterVaerktoej();
    OpdaterHandlinger();
    ShowModified();
    // The caret starts at the end of the text, nothing marked.
    QTimer::singleShot(0, this, [this] { reEditor->moveCursor(QTextCursor::End); });
}

TfrmRichTextEditDialog2::~TfrmRichTextEditDialog2() = default;

void TfrmRichTextEditDialog2::OpretMenuer()
{
    mnMain = new QMenuBar(this);
    mnMain->setObjectName(QStringLiteral("mnMain"));
    TilfoejMenu(mnMain, mniFiler, "mniFiler", QStringLiteral("&Filer"));
    QMenu *rediger = TilfoejMenu(mnMain, mniRediger, "mniRediger", QStringLiteral("&Rediger"));
    mniFortryd = Handling(this, "mniFortryd").Caption(QStringLiteral("&Fortryd")).Menu(rediger).Kald([this] {
        reEditor->undo();
    });
    mniKlip
        = Handling(this, "mniKlip").Caption(QStringLiteral("&Klip")).Menu(rediger).Kald([this] { reEditor->cut(); });
    mniKopier = Handling(this, "mniKopier").Caption(QStringLiteral("K&opier")).Menu(rediger).Kald([this] {
        reEditor->copy();
    });
    mniSaetInd = Handling(this, "mniSaetInd").Caption(QString::fromUtf8("Sæt &ind")).Menu(rediger).Kald([this] {
        reEditor->paste();
    });
    mniFont = Handling(this, "mniFont").Caption(QStringLiteral("&Font...")).Menu(rediger).Kald([this] { VaelgFont(); });
    // The editor takes these keys itself; the menu shows them.
    mniFortryd->setText(mniFortryd->text() + QStringLiteral("\tCtrl+Z"));
    mniKlip->setText(mniKlip->text() + QStringLiteral("\tCtrl+X"));
    mniKopier->setText(mniKopier->text() + QStringLiteral("\tCtrl+C"));
    mniSaetInd->setText(mniSaetInd->text() + QStringLiteral("\tCtrl+V"));
    QMenu *hjaelp = TilfoejMenu(mnMain, mniHjaelpMenu, "mniHjaelpMenu", QString::fromUtf8("&Hjælp"));
    mniHjaelp = Handling(this, "mniHjaelp")
                    .Caption(QString::fromUtf8("&Hjælp til aktuelt område\tF1"))
                    .Menu(hjaelp)
                    .Kald([this] { acHjaelpExecute(); });
    mniOm = Handling(this, "mniOm").Dialog().Caption(QStringLiteral("&Om Q27")).Menu(hjaelp).Kald([] {
        TfrmOm::VisOm();
    });
}

void TfrmRichTextEditDialog2::OpretVaerktoej()
{
    tlbFunktioner = new QToolBar(this);
    tlbFunktioner->setObjectName(QStringLiteral("tlbFunktioner"));
    tlbFunktioner->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Creates one tool bar action and stores it in the member passed by reference. The object name
    // follows the member's name.
    const auto knap
        = [this](QAction *&Knap, const char *Navn, const QString &Tekst, const QString &Hint, bool Afkrydses = false) {
              Knap = tlbFunktioner->addAction(Tekst);
              Knap->setObjectName(QString::fromLatin1(Navn));
              Knap->setToolTip(Hint);
              Knap->setCheckable(Afkrydses);
          };
    knap(OpenButton, "OpenButton", QString::fromUtf8("Åbn"), QString::fromUtf8("Åbn RTF fil"));
    knap(SaveButton, "SaveButton", QStringLiteral("Gem"), QStringLiteral("Gem som RTF fil"));
    knap(ExportButton, "ExportButton", QStringLiteral("Ekstern"), QString::fromUtf8("Åbn RTF i eksternt program"));
    tlbFunktioner->addSeparator();
    knap(acKlip, "acKlip", QStringLiteral("Klip"), QStringLiteral("Klip"));
    knap(acKopier, "acKopier", QStringLiteral("Kopier"), QStringLiteral("Kopier til clipboard"));
    knap(acSaetInd, "acSaetInd", QString::fromUtf8("Indsæt"), QString::fromUtf8("Indsæt fra clipboard"));
    knap(acFortryd, "acFortryd", QStringLiteral("Fortryd"), QStringLiteral("Fortryd sidste handling"));
    tlbFunktioner->addSeparator();
    knap(BoldButton, "BoldButton", QStringLiteral("F"), QStringLiteral("Fed skrift"), true);
    knap(ItalicButton, "ItalicButton", QStringLiteral("K"), QStringLiteral("Italic"), true);
    knap(UnderlineButton, "UnderlineButton", QStringLiteral("U"), QStringLiteral("Understreg"), true);
    knap(tbFont, "tbFont", QStringLiteral("Font"), QString::fromUtf8("Vælg font og farve ..."));
    QFont fed = BoldButton->font();
    fed.setBold(true);
    BoldButton->setFont(fed);
    QFont kursiv = ItalicButton->font();
    kursiv.setItalic(true);
    ItalicButton->setFont(kursiv);
    QFont understreget = UnderlineButton->font();
    understreget.setUnderline(true);
    UnderlineButton->setFont(understreget);
    tlbFunktioner->addSeparator();
    grJustering = new QActionGroup(this);
    grJustering->setObjectName(QStringLiteral("grJustering"));
    knap(LeftAlign, "LeftAlign", QStringLiteral("Venstre"), QStringLiteral("Venstrestil"), true);
    knap(CenterAlign, "CenterAlign", QString::fromUtf8("Centrér"), QString::fromUtf8("Centrér"), true);
    knap(RightAlign, "RightAlign", QString::fromUtf8("Højre"), QString::fromUtf8("Højrestil"), true);
    // The tags follow neither the button order nor Qt's alignment values: 0 is left, 1 is right
    // and 2 is centred. AlignButtonClick decodes them, so both places must agree.
    LeftAlign->setData(0);
    CenterAlign->setData(2);
    RightAlign->setData(1);
    for (QAction *justering : {LeftAlign, CenterAlign, RightAlign})
        grJustering->addAction(justering);
    // Checked before the group is connected; setChecked would not emit triggered in any case.
    LeftAlign->setChecked(true);
    knap(BulletsButton, "BulletsButton", QStringLiteral("Punkter"), QStringLiteral("Punktopstilling"), true);

    connect(OpenButton, &QAction::triggered, this, [this] { OpenButtonClick(); });
    connect(SaveButton, &QAction::triggered, this, [this] { SaveButtonClick(); });
    connect(ExportButton, &QAction::triggered, this, [this] { ExportButtonClick(); });
    connect(acKlip, &QAction::triggered, this, [this] { reEditor->cut(); });
    connect(acKopier, &QAction::triggered, this, [this] { reEditor->copy(); });
    connect(acSaetInd, &QAction::triggered, this, [this] { reEditor->paste(); });
    connect(acFortryd, &QAction::triggered, this, [this] { reEditor->undo(); });
    // triggered comes from a click or trigger(), not from setChecked. OpdaterVaerktoej can
    // therefore set the check marks without formatting the text, and Til is the state after the
    // click.
    connect(BoldButton, &QAction::triggered, this,
        [this](bool Til) { Stil([Til](QTextCharFormat &F) { F.setFontWeight(Til ? QFont::Bold : QFont::Normal); }); });
    connect(ItalicButton, &QAction::triggered, this,
        [this](bool Til) { Stil([Til](QTextCharFormat &F) { F.setFontItalic(Til); }); });
    connect(UnderlineButton, &QAction::triggered, this,
        [this](bool Til) { Stil([Til](QTextCharFormat &F) { F.setFontUnderline(Til); }); });
    connect(tbFont, &QAction::triggered, this, [this] { VaelgFont(); });
    connect(grJustering, &QActionGroup::triggered, this, [this](QAction *Knap) { AlignButtonClick(Knap); });
    connect(BulletsButton, &QAction::triggered, this, [this](bool Til) { BulletsButtonClick(Til); });
}

// Fills the font box with the installed families, sorted without regard to case. The standard font
// is added when the system lacks it, so that OpdaterVaerktoej can still find the default family in
// the list.
void TfrmRichTextEditDialog2::LoadFontNames()
{
    QStringList navne = QFontDatabase::families();
    navne.sort(Qt::CaseInsensitive);
    navne.removeDuplicates();
    if (!navne.contains(kRtfStandardFont))
        navne.append(kRtfStandardFont);
    // Filling an empty box selects its first entry, which a connected handler would otherwise
    // apply to the text. The old flag value is restored rather than false, so an outer refresh
    // stays marked.
    const bool opdaterer = std::exchange(FOpdaterer, true);
    FontName->clear();
    FontName->addItems(navne);
    FOpdaterer = opdaterer;
}

bool TfrmRichTextEditDialog2::EditRtf(
    QWidget *Owner, const QString &Titel, QString &Tekst, QString &RtfTekst, bool Redigerbar)
{
    // The unique_ptr deletes the dialog on both return paths, so the results must be read from it
    // before the function ends.
    const std::unique_ptr<TfrmRichTextEditDialog2> dialog(TfrmQ27Dialog::Create<TfrmRichTextEditDialog2>(Owner));
    dialog->resize(791, dialog->sizeHint().height());
    dialog->setWindowTitle(QStringLiteral("RTF Editor [") + Titel + u']');
    // Tekst is input here and output below: it comes in as RTF and is overwritten with plain text
    // only after mrOk.
    dialog->Indlaes(Tekst);
    dialog->SetRedigerbar(Redigerbar);
    if (dialog->exec() != Q27ModalResult::mrOk)
        return false;
    // The plain text as the rich-edit control gives it: paragraphs and line breaks end in CR LF.
    Tekst = dialog->reEditor->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
    RtfTekst = dialog->RichText();
    return true;
}

QString TfrmRichTextEditDialog2::RichText() const
{
    return Rtf::Skriv(*reEditor->document());
}

// Replaces the whole content and leaves the document unmodified with the caret at its end. A
// caller that wants the load to count as a change, as OpenButtonClick does, must set the modified
// flag afterwards.
void TfrmRichTextEditDialog2::Indlaes(const QString &RtfTekst)
{
    Rtf::Laes(RtfTekst, *reEditor->document());
    // Setting the margins is itself a recorded change to the document, so it has to come before
    // the undo stacks and the modified flag are cleared.
    SetEditMargins();
    // Loading is no edit the user can undo.
    reEditor->document()->clearUndoRedoStacks();
    reEditor->document()->setModified(false);
    reEditor->moveCursor(QTextCursor::End);
    OpdaterVaerktoej();
}

// Call this after the text has been loaded. The read-only branch is not reversed by a later call
// with true, which only sets the flag and moves the caret.
void TfrmRichTextEditDialog2::SetRedigerbar(bool Redigerbar)
{
    FRedigerbar = Redigerbar;
    if (Redigerbar) {
        // An editable text opens at its start.
        QTimer::singleShot(0, this, [this] {
            reEditor->setFocus();
            reEditor->moveCursor(QTextCursor::Start);
            reEditor->ensureCursorVisible();
        });
        return;
    }
    reEditor->setReadOnly(true);
    for (QWidget *kontrol :
        std::initializer_list<QWidget *>{tlbFunktioner, FontName, FontSize, sbPage, reEditor, btnOk})
        kontrol->setEnabled(false);
    // "Filer" stays in the menu bar, disabled: a read-only text has no file to go to.
    mniFiler->setEnabled(false);
    mniRediger->setEnabled(false);
    for (QAction *punkt : mniRediger->menu()->actions())
        punkt->setEnabled(false);
    SaetBaggrund(sbPage, QColor(0xF0, 0xF0, 0xF0));
    SaetBaggrund(reEditor, QColor(0xF0, 0xF0, 0xF0));
    // btnOk was the default button and is now disabled, so Enter and the focus are given to the
    // close button.
    btnLuk->setDefault(true);
    btnLuk->setFocus();
}

// An empty function brings back ShellOpen in ExportButtonClick. The setting holds for every dialog
// until it is replaced.
void TfrmRichTextEditDialog2::SetEksternAabner(TAabner Aabner)
{
    std::lock_guard laas(gRtfAabnerLaas);
    gRtfAabner = std::move(Aabner);
}

// The order matters: breaks next to a closing brace must go before the general rule turns the rest
// into blanks. "{a}\r\nb\r\nc\r\n}" becomes "{a}b\r\nc\r\n}", then "{a}b\r\nc}", then "{a}b c}".
// The blank keeps words apart and also ends a control word, as a line break does in RTF. Only CR
// LF pairs are matched; a lone LF stays.
QString TfrmRichTextEditDialog2::UdenLinieskift(QString RtfTekst)
{
    RtfTekst.replace(QStringLiteral("}\r\n"), QStringLiteral("}"));
    RtfTekst.replace(QStringLiteral("\r\n}"), QStringLiteral("}"));
    RtfTekst.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    return RtfTekst;
}

// The limit itself is still allowed: 2900 gives 2900, while 2901 gives 17.
int TfrmRichTextEditDialog2::BilledHoejde(int Hoejde)
{
    return Hoejde > MaksBilledHoejde ? ForHoejtBillede : Hoejde;
}

QImage TfrmRichTextEditDialog2::RenderRtfToBitmap(const QString &RtfTekst, const QColor &Baggrund)
{
    QTextDocument dokument;
    dokument.setDefaultFont(RtfStandardSkrift());
    Rtf::Laes(RtfTekst, dokument);
    // The margin and width must be set before size() is read, since the height follows from the
    // line breaks they cause. With no margin the text uses the full 635 pixels.
    dokument.setDocumentMargin(0);
    dokument.setTextWidth(BilledBredde);
    // Rounding up keeps the last line whole, so a height of 20.2 gives 21 pixels. The minimum of 1
    // avoids a null image, which could not be painted on.
    const int hoejde = BilledHoejde(qMax(1, int(std::ceil(dokument.size().height()))));
    QImage billede(BilledBredde, hoejde, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so the background must be filled before the text is
    // drawn.
    billede.fill(Baggrund);
    QPainter maler(&billede);
    // The rectangle also clips. Of a text over the height limit only the top 17 pixels are drawn.
    dokument.drawContents(&maler, QRectF(0, 0, BilledBredde, hoejde));
    return billede;
}

// Puts the margins straight after the RTF header, so "{\rtf1\ansi" starts as "{\rtf1\margl1418"
// and has "\ansi" after the last margin. A twip is 1/1440 inch, which makes 1418 about 25 mm and
// 1191 about 21 mm. Text with another start is written without margins. The document in the editor
// is not changed.
void TfrmRichTextEditDialog2::SaveRtfToFile(const QString &Fil) const
{
    QString rtf = RichText();
    if (rtf.startsWith(kRtfStart))
        rtf.replace(0, kRtfStart.size(), kRtfStartMedMarginer);
    // The writer escapes every character above 7 bits, so the bytes are the text.
    TQ27FileUtils::WriteBytesToFile(Fil, rtf.toLatin1());
}

void TfrmRichTextEditDialog2::OpenButtonClick()
{
    const QString fil = TQ27FilDialog::AabenFil(this, QString(), QDir::homePath(), kRtfFilter);
    if (fil.isEmpty())
        return;
    const QByteArray indhold = TQ27FileUtils::ReadFileToBytes(fil, false);
    // Latin-1 maps each byte to the character with the same number, so no byte is lost or merged
    // before the RTF reader sees it. SaveRtfToFile writes with the same mapping.
    Indlaes(QString::fromLatin1(indhold));
    // Indlaes has just cleared the flag, but the text now differs from the one the dialog was
    // opened with.
    reEditor->document()->setModified(true);
}

void TfrmRichTextEditDialog2::SaveButtonClick()
{
    TQ27FilDialog dialog(this, QStringLiteral("Save RTF"), QDir::homePath(), kRtfFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets ".rtf".
    dialog.setDefaultSuffix(QStringLiteral("rtf"));
    const QString fil = dialog.Valgt();
    if (!fil.isEmpty())
        SaveRtfToFile(fil);
}

// Hands the text to an outside editor through a temporary file and then asks, through Bekraeft,
// whether to take the result back. The file has to exist until Bekraeft has returned, because that
// call is given its name.
void TfrmRichTextEditDialog2::ExportButtonClick()
{
    const QString fil = TQ27FileUtils::MakeTempFileName(QString(), QStringLiteral("rtf"), QString());
    // Set up before the file is written, so the file is also removed when saving, opening or
    // importing throws.
    const auto slet = qScopeGuard([&fil] { TQ27FileUtils::deleteFileIfExists(fil); });
    SaveRtfToFile(fil);
    TAabner aabner;
    {
        // The function is copied under the lock and called after it is released. A slow opener
        // then blocks no other thread, and one that calls SetEksternAabner does not deadlock.
        std::lock_guard laas(gRtfAabnerLaas);
        aabner = gRtfAabner;
    }
    if (aabner)
        aabner(fil);
    else
        TQ27FileUtils::ShellOpen(fil);
    if (TfrmBekraeftImportRTF::Bekraeft(this, reEditor, fil)) {
        // The margins and tool bar are refreshed here because this import does not go through
        // Indlaes.
        SetEditMargins();
        reEditor->document()->setModified(true);
        OpdaterVaerktoej();
    }
}

// Handles the formatting keys for the editor. Returning true stops the key there, so the text edit
// does not act on it as well; other events go on to the base class.
bool TfrmRichTextEditDialog2::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == reEditor && Event->type() == QEvent::KeyPress) {
        auto *tast = static_cast<QKeyEvent *>(Event);
        // An exact match: Ctrl+Shift+B is not caught here.
        if (tast->modifiers() == Qt::ControlModifier) {
            switch (tast->key()) {
            case Qt::Key_B:
                // trigger() flips the check mark and emits triggered as a click does, so keys and
                // buttons share one path to Stil.
                BoldButton->trigger();
                return true;
            case Qt::Key_I:
                ItalicButton->trigger();
                return true;
            case Qt::Key_U:
                UnderlineButton->trigger();
                return true;
            case Qt::Key_F:
                VaelgFont();
                return true;
            // Ctrl+Tab is swallowed without any action.
            case Qt::Key_Tab:
                return true;
            default:
                break;
            }
        }
    }
    return TfrmQ27Dialog::eventFilter(Watched, Event);
}

// The common path for character formatting. Aendring starts from an empty format, so only the
// property it sets is merged: making a selection bold leaves its different fonts and sizes alone.
// Without a selection the format applies to what is typed next. Nothing happens during a refresh
// or in a read-only text.
void TfrmRichTextEditDialog2::Stil(const std::function<void(QTextCharFormat &)> &Aendring)
{
    if (FOpdaterer || !FRedigerbar)
        return;
    QTextCharFormat format;
    Aendring(format);
    reEditor->mergeCurrentCharFormat(format);
    OpdaterVaerktoej();
}

void TfrmRichTextEditDialog2::AlignButtonClick(QAction *Knap)
{
    if (FOpdaterer || !FRedigerbar)
        return;
    const int tag = Knap->data().toInt();
    // Applies to every paragraph the selection touches, or to the caret's paragraph when nothing
    // is selected.
    reEditor->setAlignment(tag == 2 ? Qt::AlignHCenter : tag == 1 ? Qt::AlignRight : Qt::AlignLeft);
    OpdaterVaerktoej();
}

void TfrmRichTextEditDialog2::BulletsButtonClick(bool Til)
{
    if (FOpdaterer || !FRedigerbar)
        return;
    QTextCursor markoer = reEditor->textCursor();
    // Groups the changes to all paragraphs into one undo step. Each path from here must reach
    // endEditBlock.
    markoer.beginEditBlock();
    if (Til) {
        markoer.createList(QTextListFormat::ListDisc);
    } else {
        QTextCursor slut = markoer;
        slut.setPosition(markoer.selectionEnd());
        QTextCursor blokke = markoer;
        blokke.setPosition(markoer.selectionStart());
        // Walks the paragraphs from the one holding the selection's start up to the last that
        // begins at or before its end. A paragraph starting exactly at the end position is
        // included.
        for (QTextBlock blok = blokke.block(); blok.isValid() && blok.position() <= slut.position();
             blok = blok.next()) {
            if (QTextList *liste = blok.textList())
                liste->remove(blok);
            QTextCursor c(blok);
            QTextBlockFormat format = c.blockFormat();
            // Qt adds the list's indent to a paragraph that leaves the list, so without this reset
            // the text would stay indented. The reset also clears an indent on paragraphs that
            // were in no list.
            format.setIndent(0);
            c.setBlockFormat(format);
        }
    }
    markoer.endEditBlock();
    OpdaterVaerktoej();
}

void TfrmRichTextEditDialog2::VaelgFont()
{
    if (!FRedigerbar)
        return;
    bool valgt = false;
    const QFont skrift = QFontDialog::getFont(&valgt, reEditor->currentFont(), this);
    if (valgt) {
        QTextCharFormat format;
        // Copies only the properties set explicitly in the chosen font, so unset ones do not
        // overwrite the formatting in the selection.
        format.setFont(skrift, QTextCharFormat::FontPropertiesSpecifiedOnly);
        reEditor->mergeCurrentCharFormat(format);
    }
    OpdaterVaerktoej();
    reEditor->setFocus();
}

// Shows the format at the caret in the tool bar and font row. It runs after every caret or format
// change, so it must not alter the text: FOpdaterer stays true until the guard restores the
// earlier value, and the font box and size box handlers ignore their signals meanwhile.
void TfrmRichTextEditDialog2::OpdaterVaerktoej()
{
    const bool opdaterer = std::exchange(FOpdaterer, true);
    const auto tilbage = qScopeGuard([this, opdaterer] { FOpdaterer = opdaterer; });
    const QTextCharFormat format = reEditor->currentCharFormat();
    // A character format holds only what the text sets itself. The document's default font
    // supplies the rest, so text without a size shows as 11.
    const QFont skrift = format.font().resolve(reEditor->document()->defaultFont());
    // DemiBold and heavier count as bold, since a loaded text can hold weights other than the two
    // the button sets.
    BoldButton->setChecked(format.fontWeight() >= QFont::DemiBold);
    ItalicButton->setChecked(format.fontItalic());
    UnderlineButton->setChecked(format.fontUnderline());
    const QTextCursor markoer = reEditor->textCursor();
    BulletsButton->setChecked(markoer.currentList() != nullptr);
    // The box takes whole numbers, so 10.5 points shows as 11. The text keeps 10.5 because the
    // refresh flag stops the value from being applied.
    FontSize->setValue(qRound(skrift.pointSizeF()));
    const int indeks = FontName->findText(skrift.family());
    // An index of -1 would empty the box, so it is not passed on when the family is not in the
    // list.
    if (indeks >= 0)
        FontName->setCurrentIndex(indeks);
    const Qt::Alignment justering = reEditor->alignment() & Qt::AlignHorizontal_Mask;
    // The group is exclusive, so checking one button clears the others. Justified text and
    // anything else that is neither centred nor right shows as left.
    if (justering & Qt::AlignHCenter)
        CenterAlign->setChecked(true);
    else if (justering & Qt::AlignRight)
        RightAlign->setChecked(true);
    else
        LeftAlign->setChecked(true);
    ShowCaretPosition();
    OpdaterHandlinger();
}

// Sets each tool bar action and gives its menu entry the same state, so the two cannot differ
// after a refresh. Copying needs only a selection; cutting, undoing and pasting also need an
// editable text.
void TfrmRichTextEditDialog2::OpdaterHandlinger()
{
    const bool markeret = reEditor->textCursor().hasSelection();
    const bool kanRedigere = FRedigerbar;
    acKlip->setEnabled(kanRedigere && markeret);
    mniKlip->setEnabled(acKlip->isEnabled());
    acKopier->setEnabled(markeret);
    mniKopier->setEnabled(acKopier->isEnabled());
    acFortryd->setEnabled(kanRedigere && reEditor->document()->isUndoAvailable());
    mniFortryd->setEnabled(acFortryd->isEnabled());
    acSaetInd->setEnabled(kanRedigere && reEditor->canPaste());
    mniSaetInd->setEnabled(acSaetInd->isEnabled());
}

void TfrmRichTextEditDialog2::ShowCaretPosition()
{
    const QTextCursor markoer = reEditor->textCursor();
    const QTextBlock blok = reEditor->document()->findBlock(markoer.selectionStart());
    lblPosition->setText(QString::asprintf(
        "Line: %3d   Col: %3d", blok.blockNumber() + 1, markoer.selectionStart() - blok.position() + 1));
}

void TfrmRichTextEditDialog2::ShowModified()
{
    lblAendret->setText(reEditor->document()->isModified() ? QStringLiteral("Modified") : QString());
}

// Reads the root frame's format first and changes two values in it, so the top and bottom margins
// and other frame settings are kept.
void TfrmRichTextEditDialog2::SetEditMargins()
{
    QTextFrameFormat ramme = reEditor->document()->rootFrame()->frameFormat();
    ramme.setLeftMargin(kRtfKantMargin);
    ramme.setRightMargin(kRtfKantMargin);
    reEditor->document()->rootFrame()->setFrameFormat(ramme);
}
