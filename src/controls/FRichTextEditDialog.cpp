/*
 * Runs a modal editor for formatted text. RedigerTekst creates the dialog, loads the text, sets
 * whether it can be edited, and reads the result back after OK. Tool bar choices go through
 * Formater or straight to the editor, while the editor's caret and format signals go to
 * OpdaterVaerktoejer, which sets the tools to match. FOpdaterer is raised during that update so
 * that the tools do not write their new state back into the text. FAdvaret remembers that the size
 * warning has been shown, until the text changes.
 */
#include "controls/FRichTextEditDialog.h"

#include <memory>

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QMenu>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextLayout>
#include <QTextList>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "controls/FOm.h"
#include "controls/Q27Button.h"
#include "controls/Q27Layout.h"
#include "controls/Q27MainMenu.h"
#include "controls/Q27SystemInterface.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "platform/Rtf.h"

using namespace Q27Layout;

namespace {

constexpr int kRichTekstHjaelp = 7060300;
// The first line holds a character too large for the printout.
constexpr int kRichTekstForStor = 1630008;
constexpr double kRichTekstStoersteSkrift = 12.0;

} // namespace

// The comma expression runs the registration while the static variable is initialised; the
// variable itself only carries the value true.
static const bool TfrmRichTextEditDialogAdgang
    = (RegistrerFormAdgang(FormClass<TfrmRichTextEditDialog>(), -1, -1), true);

TfrmRichTextEditDialog::TfrmRichTextEditDialog(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmRichTextEditDialog"));
    setProperty("HelpContext", kRichTekstHjaelp);

    // The menu and the tool bar are built before the editor exists. Their handlers may still use
    // reEditor, because they read the pointer only when they are triggered.
    OpbygMenu();
    OpbygVaerktoejer();
    reEditor = new QTextEdit(this);
    reEditor->setObjectName(QStringLiteral("reEditor"));
    reEditor->setAcceptRichText(true);
    reEditor->setLineWrapMode(QTextEdit::WidgetWidth);
    reEditor->document()->setDocumentMargin(6);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSize(10);
    reEditor->document()->setDefaultFont(arial);
    sbStatus = new QStatusBar(this);
    sbStatus->setObjectName(QStringLiteral("sbStatus"));
    sbStatus->setSizeGripEnabled(false);
    lbLinie = new QLabel(sbStatus);
    lbLinie->setObjectName(QStringLiteral("lbLinie"));
    lbLinie->setMinimumWidth(120);
    lbAendret = new QLabel(sbStatus);
    lbAendret->setObjectName(QStringLiteral("lbAendret"));
    lbAendret->setMinimumWidth(60);
    lbAendret->setAlignment(Qt::AlignCenter);
    sbStatus->addWidget(lbLinie);
    sbStatus->addWidget(lbAendret);

    // The error panel and the two buttons have no value before this layout step, so each line that
    // uses them has to come after it.
    Build(this,
        Column({
                   Widget(tbFormat),
                   Widget(reEditor).MinimumSize(630, 300).Stretch(1),
                   Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
                   Row({Stretch(), Q27_CONTROL(btnOK).Caption("&OK").Default(),
                       Q27_CONTROL(btnAnnuller).Caption("Ann&uller")}),
                   Widget(sbStatus),
               })
            .MenuBar(mnMain));
    fmErrorPanel->SkjulPanel();

    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnAnnuller, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    // Connected only now because TekstAendret uses the error panel and the status labels, and
    // OpdaterVaerktoejer uses the tools; a signal sent earlier would reach missing controls.
    connect(reEditor, &QTextEdit::textChanged, this, [this] { TekstAendret(); });
    connect(reEditor, &QTextEdit::cursorPositionChanged, this, [this] { OpdaterVaerktoejer(); });
    connect(reEditor, &QTextEdit::currentCharFormatChanged, this, [this] { OpdaterVaerktoejer(); });
    OpdaterVaerktoejer();
    // Once the dialog runs the caret stands at the end of the text.
    QTimer::singleShot(0, this, [this] { reEditor->moveCursor(QTextCursor::End); });
}

TfrmRichTextEditDialog::~TfrmRichTextEditDialog() = default;

void TfrmRichTextEditDialog::OpbygMenu()
{
    mnMain = new TQ27MainMenu(this);
    mnMain->setObjectName(QStringLiteral("mnMain"));
    // Adds one item with its object name and optional shortcut, and returns it so that the caller
    // can connect it.
    const auto punkt = [this](QMenu *Menu, const char *Navn, const QString &Tekst, const QKeySequence &Genvej = {}) {
        QAction *a = Menu->addAction(Tekst);
        a->setObjectName(QString::fromLatin1(Navn));
        a->setShortcut(Genvej);
        return a;
    };
    QMenu *filer = mnMain->addMenu(QStringLiteral("&Filer"));
    filer->setObjectName(QStringLiteral("mniFiler"));
    mniAfslut = punkt(filer, "mniAfslut", QStringLiteral("&Afslut"), QKeySequence(Qt::ALT | Qt::Key_A));
    mniRediger = mnMain->addMenu(QStringLiteral("&Rediger"));
    mniRediger->setObjectName(QStringLiteral("mniRediger"));
    QAction *fortryd = punkt(mniRediger, "mniFortryd", QStringLiteral("&Fortryd"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction *klip = punkt(mniRediger, "mniKlip", QStringLiteral("&Klip"), QKeySequence(Qt::CTRL | Qt::Key_X));
    QAction *kopier = punkt(mniRediger, "mniKopier", QStringLiteral("K&opier"), QKeySequence(Qt::CTRL | Qt::Key_C));
    QAction *indsaet = punkt(mniRediger, "mniIndsaet", QStringLiteral("Sæt &ind"), QKeySequence(Qt::CTRL | Qt::Key_V));
    QMenu *hjaelp = mnMain->addMenu(QStringLiteral("&Hjælp"));
    hjaelp->setObjectName(QStringLiteral("mniHjaelp"));
    // The help action is inherited from the dialog base; here it just gets a new text and a place
    // in the menu.
    acHjaelp->setText(QStringLiteral("&Hjælp til aktuelt område F1"));
    hjaelp->addAction(acHjaelp);
    // Kept as a member because RedigerTekst adds the caption to its text.
    mniHjaelpEditor = punkt(hjaelp, "mniHjaelpEditor", QStringLiteral("Hjælp til vareeditore"));
    QAction *om = punkt(hjaelp, "mniOm", QStringLiteral("&Om Q27"));

    // Leaves by the same result as the cancel button, so the caller's texts stay unchanged.
    connect(mniAfslut, &QAction::triggered, this, [this] { done(Q27ModalResult::mrCancel); });
    // The editor's own keys do the work while it has the focus; the menu items reach it otherwise.
    connect(fortryd, &QAction::triggered, this, [this] { reEditor->undo(); });
    connect(klip, &QAction::triggered, this, [this] { reEditor->cut(); });
    connect(kopier, &QAction::triggered, this, [this] { reEditor->copy(); });
    connect(indsaet, &QAction::triggered, this, [this] { reEditor->paste(); });
    // Selection, undo history and clipboard change while the menu is closed, so the items are
    // enabled or disabled each time it opens.
    connect(mniRediger, &QMenu::aboutToShow, this, [this, fortryd, klip, kopier, indsaet] {
        const bool valgt = reEditor->textCursor().hasSelection();
        klip->setEnabled(valgt);
        kopier->setEnabled(valgt);
        fortryd->setEnabled(reEditor->document()->isUndoAvailable());
        indsaet->setEnabled(reEditor->canPaste());
    });
    connect(mniHjaelpEditor, &QAction::triggered, this, [] {
        if (IQ27System *system = Q27System())
            system->ShowHelp(kRichTekstHjaelp);
    });
    connect(om, &QAction::triggered, this, [] { TfrmOm::VisOm(); });
}

// Creates the tools first and connects them last, so that filling the font list and setting the
// start size of 10 send nothing to the editor, which does not exist yet.
void TfrmRichTextEditDialog::OpbygVaerktoejer()
{
    tbFormat = new QToolBar(this);
    tbFormat->setObjectName(QStringLiteral("tbFormat"));
    cbFontNavn = new QComboBox(tbFormat);
    cbFontNavn->setObjectName(QStringLiteral("cbFontNavn"));
    cbFontNavn->setToolTip(QStringLiteral("Font Name|Select font name"));
    cbFontNavn->setMaxVisibleItems(10);
    QStringList navne = QFontDatabase::families();
    // Sorted without regard to case, or names in small letters would come after all those in
    // capitals.
    navne.sort(Qt::CaseInsensitive);
    cbFontNavn->addItems(navne);
    edFontStr = new QSpinBox(tbFormat);
    edFontStr->setObjectName(QStringLiteral("edFontStr"));
    edFontStr->setToolTip(QStringLiteral("Font Size|Select font size"));
    edFontStr->setRange(1, 200);
    edFontStr->setValue(10);
    tbFormat->addWidget(cbFontNavn);
    tbFormat->addWidget(edFontStr);
    const auto knap = [this](const char *Navn, const QString &Tekst) {
        QAction *a = tbFormat->addAction(Tekst);
        a->setObjectName(QString::fromLatin1(Navn));
        a->setCheckable(true);
        return a;
    };
    tbFed = knap("tbFed", QStringLiteral("Bold"));
    tbKursiv = knap("tbKursiv", QStringLiteral("Italic"));
    tbUnderstreg = knap("tbUnderstreg", QStringLiteral("Underline"));
    tbFormat->addSeparator();
    // An action group is exclusive by default: checking one alignment unchecks the other two.
    auto *justering = new QActionGroup(this);
    tbVenstre = knap("tbVenstre", QStringLiteral("Align Left"));
    tbCenter = knap("tbCenter", QStringLiteral("Center"));
    tbHoejre = knap("tbHoejre", QStringLiteral("Align Right"));
    for (QAction *a : {tbVenstre, tbCenter, tbHoejre})
        justering->addAction(a);
    tbPunkter = knap("tbPunkter", QStringLiteral("Bullets"));
    tbPunkter->setToolTip(QStringLiteral("Bullets|Enter bullet mode"));

    // textActivated comes only from a choice by the user, not from the setCurrentIndex call in
    // OpdaterVaerktoejer.
    connect(cbFontNavn, &QComboBox::textActivated, this, [this](const QString &Navn) {
        QTextCharFormat f;
        f.setFontFamilies({Navn});
        Formater(f);
    });
    // valueChanged also comes when the program sets the value, so here the guard in Formater is
    // what stops a caret move from changing the text.
    connect(edFontStr, &QSpinBox::valueChanged, this, [this](int Str) {
        QTextCharFormat f;
        f.setFontPointSize(Str);
        Formater(f);
    });
    // Each handler fills in just the one property it stands for. Since the format is merged,
    // making 14-point italic text bold keeps both the size and the italics.
    connect(tbFed, &QAction::toggled, this, [this](bool Til) {
        QTextCharFormat f;
        f.setFontWeight(Til ? QFont::Bold : QFont::Normal);
        Formater(f);
    });
    connect(tbKursiv, &QAction::toggled, this, [this](bool Til) {
        QTextCharFormat f;
        f.setFontItalic(Til);
        Formater(f);
    });
    connect(tbUnderstreg, &QAction::toggled, this, [this](bool Til) {
        QTextCharFormat f;
        f.setFontUnderline(Til);
        Formater(f);
    });
    // Alignment belongs to the paragraph, not to the characters, so it goes to the editor directly
    // and needs its own test of FOpdaterer.
    const auto juster = [this](Qt::Alignment Justering) {
        if (!FOpdaterer)
            reEditor->setAlignment(Justering);
    };
    connect(tbVenstre, &QAction::triggered, this, [juster] { juster(Qt::AlignLeft); });
    connect(tbCenter, &QAction::triggered, this, [juster] { juster(Qt::AlignHCenter); });
    connect(tbHoejre, &QAction::triggered, this, [juster] { juster(Qt::AlignRight); });
    connect(tbPunkter, &QAction::toggled, this, [this](bool Til) {
        // toggled also fires when OpdaterVaerktoejer checks the button. Without this test, moving
        // the caret into a list would create a new list there.
        if (FOpdaterer)
            return;
        QTextCursor c = reEditor->textCursor();
        if (Til) {
            c.createList(QTextListFormat::ListDisc);
        } else if (QTextList *liste = c.currentList()) {
            // The block format is read after the paragraph has left the list, since a format read
            // before would still tie it to the list. The indent is then set to 0, because leaving
            // the list keeps the text indented.
            liste->remove(c.block());
            QTextBlockFormat f = c.blockFormat();
            f.setIndent(0);
            c.setBlockFormat(f);
        }
    });
}

// Common end point for font name, size, bold, italic and underline. The merge may make the editor
// report a new current format, which runs OpdaterVaerktoejer; the guard ends the round there.
void TfrmRichTextEditDialog::Formater(const QTextCharFormat &Format)
{
    if (FOpdaterer)
        return;
    // With a selection it gets the format; without, the text typed next does.
    QTextCursor c = reEditor->textCursor();
    if (c.hasSelection())
        c.mergeCharFormat(Format);
    reEditor->mergeCurrentCharFormat(Format);
    // Focus returns to the editor so that the user can type on after using a tool.
    reEditor->setFocus();
}

// Sets the tools and the line display from the format and position at the caret. Runs at each
// caret move and format change, and when the dialog is shown.
void TfrmRichTextEditDialog::OpdaterVaerktoejer()
{
    // Puts the earlier value back when the method ends, by whichever way, so the guard cannot be
    // left on.
    const QScopedValueRollback<bool> opdaterer(FOpdaterer, true);
    const QTextCharFormat f = reEditor->currentCharFormat();
    tbFed->setChecked(f.fontWeight() >= QFont::Bold);
    tbKursiv->setChecked(f.fontItalic());
    tbUnderstreg->setChecked(f.fontUnderline());
    const QTextCursor c = reEditor->textCursor();
    tbPunkter->setChecked(c.currentList() != nullptr);
    // A format without a size of its own reports 0; the document's default font then supplies the
    // number.
    const double str = f.fontPointSize() > 0 ? f.fontPointSize() : reEditor->document()->defaultFont().pointSizeF();
    // The box holds whole numbers, so 10.5 is shown as 11. The text keeps 10.5, because the guard
    // blocks the write back.
    edFontStr->setValue(qRound(str));
    const QStringList familier = f.fontFamilies().toStringList();
    const QString navn = familier.isEmpty() ? reEditor->document()->defaultFont().family() : familier.first();
    // The match ignores case. A font that is not installed gives index -1, which leaves the box
    // without a choice instead of showing a wrong name.
    cbFontNavn->setCurrentIndex(cbFontNavn->findText(navn, Qt::MatchFixedString));
    // Anything neither centred nor right-aligned, justified text included, shows as left.
    const Qt::Alignment justering = reEditor->alignment();
    (justering & Qt::AlignHCenter ? tbCenter : justering & Qt::AlignRight ? tbHoejre : tbVenstre)->setChecked(true);
    const QTextBlock blok = c.block();
    lbLinie->setText(
        QString::asprintf("Line: %3d   Col: %3d", blok.blockNumber() + 1, c.position() - blok.position() + 1));
}

// Any change makes an earlier warning out of date, so the panel is hidden and the next OK checks
// the size again. The editor reports formatting as a change too, so choosing a smaller font also
// counts.
void TfrmRichTextEditDialog::TekstAendret()
{
    fmErrorPanel->RydOgSkjul();
    FAdvaret = false;
    lbAendret->setText(reEditor->document()->isModified() ? QStringLiteral("Modified") : QString());
}

void TfrmRichTextEditDialog::LaesTekst(const QString &Tekst)
{
    Rtf::Laes(Tekst, *reEditor->document());
    // Loading is not an edit by the user, so the mark is cleared afterwards. TekstAendret is then
    // called directly to bring the label into line with the cleared mark.
    reEditor->document()->setModified(false);
    TekstAendret();
}

QString TfrmRichTextEditDialog::GetRichText() const
{
    return Rtf::Skriv(*reEditor->document());
}

void TfrmRichTextEditDialog::SetRedigerbar(bool Value)
{
    // Remembered for showEvent, which chooses the first focus from it. OK stays enabled in
    // read-only use too, and RedigerTekst then answers true as usual.
    FRedigerbar = Value;
    tbFormat->setEnabled(Value);
    reEditor->setEnabled(Value);
    mniRediger->setEnabled(Value);
}

void TfrmRichTextEditDialog::showEvent(QShowEvent *Event)
{
    TfrmQ27Dialog::showEvent(Event);
    // The text is normally loaded before the dialog is shown, so tools, status line and panel are
    // brought up to date here.
    OpdaterVaerktoejer();
    TekstAendret();
    // A disabled editor cannot take the focus, so in read-only use it goes to OK.
    if (FRedigerbar)
        reEditor->setFocus();
    else
        btnOK->setFocus();
}

// Looks at the first line as it is wrapped on the screen, not at the whole first paragraph, so the
// answer can depend on the width of the editor.
bool TfrmRichTextEditDialog::ForStorSkrift() const
{
    const QTextBlock foerste = reEditor->document()->firstBlock();
    // Used when the paragraph has not been laid out yet: the whole paragraph then counts as the
    // first line.
    int slut = foerste.position() + foerste.length();
    if (const QTextLayout *layout = foerste.layout(); layout && layout->lineCount() > 0)
        slut = foerste.position() + layout->lineAt(0).textStart() + layout->lineAt(0).textLength();
    const double standard = reEditor->document()->defaultFont().pointSizeF();
    // A fragment is a run of characters with one format. If the first line ends at position 90, a
    // run starting at 80 is checked even if it goes on into the next line, while one starting at
    // 90 ends the search.
    for (auto it = foerste.begin(); !it.atEnd(); ++it) {
        const QTextFragment del = it.fragment();
        if (!del.isValid() || del.position() >= slut)
            break;
        const double str = del.charFormat().fontPointSize() > 0 ? del.charFormat().fontPointSize() : standard;
        // The limit itself is allowed: 12 points passes, 12.5 does not.
        if (str > kRichTekstStoersteSkrift && !del.text().isEmpty())
            return true;
    }
    return false;
}

void TfrmRichTextEditDialog::btnOKClick()
{
    // Warned once; OK again without a change closes.
    if (!FAdvaret && ForStorSkrift()) {
        // The error object belongs to this method and is freed on return.
        const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), kRichTekstForStor, QString()));
        fmErrorPanel->VisFejlOgPanel(fejl.get(), TfmErrorPanel::tyFejl, true);
        // Set once the warning is on show. With a 14-point heading the first OK stops here and the
        // second closes; an edit in between clears the flag through TekstAendret, and the warning
        // comes again.
        FAdvaret = true;
        return;
    }
    done(Q27ModalResult::mrOk);
}

bool TfrmRichTextEditDialog::RedigerTekst(const QString &Caption, QString &Tekst, QString &RichTekst, bool Redigerbar)
{
    // Created without an owner, so the smart pointer alone deletes the dialog, whichever way the
    // method returns.
    std::unique_ptr<TfrmRichTextEditDialog> dialog(TfrmQ27Dialog::Create<TfrmRichTextEditDialog>(nullptr));
    dialog->setWindowTitle(Caption);
    dialog->mniHjaelpEditor->setText(dialog->mniHjaelpEditor->text() + QLatin1Char(' ') + Caption);
    // Text and edit state have to be in place before exec, since showEvent relies on both.
    dialog->LaesTekst(Tekst);
    dialog->SetRedigerbar(Redigerbar);
    if (dialog->exec() != Q27ModalResult::mrOk)
        return false;
    // exec has only closed the dialog, so its editor can still be read. Both texts are written
    // here and nowhere earlier, which keeps them untouched after a cancel.
    Tekst = dialog->reEditor->toPlainText();
    RichTekst = dialog->GetRichText();
    return true;
}
