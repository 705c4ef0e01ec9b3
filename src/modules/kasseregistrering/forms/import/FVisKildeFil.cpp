/*
 * Opens an import file in a text editor, puts the caret on a given line and writes the text back
 * on OK. RetKildefil reads the file before the dialog is shown; the caret is placed only after the
 * first show. LaesFil sets FLaest and FKodning, and Gem depends on both: it writes only after a
 * successful read and uses the encoding found then. Undo is a fresh read from disk, so it drops
 * all edits since the last read.
 */
#include "modules/kasseregistrering/forms/import/FVisKildeFil.h"

#include <memory>

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>
#include <QToolBar>

#include "controls/FOm.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Memo.h"
#include "controls/Q27Menupunkt.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/kasseregistrering/controlclasses/ImportTekstfil.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

TfrmVisKildeFil::TfrmVisKildeFil(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmVisKildeFil"));
    setWindowTitle(QStringLiteral("Ret kildefil"));
    setProperty("HelpContext", HelpContext);
    // Must run before Build, since the layout takes in the tool bar and the menu bar created
    // there.
    OpretMenuer();

    Build(this,
        Column({
                   Widget(tbKildeFil),
                   Q27_CONTROL(memoKildeFil).MinimumSize(640, 360).Stretch(1),
                   Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
                   Row({Stretch(), Q27_CONTROL(btnOk).Caption("OK").Default(),
                       Q27_CONTROL(btnAnnuller).Caption("Ann&uller").NoAutoDefault()}),
               })
            .MenuBar(mmKildeFil));
    // Without wrapping, each line of the file stays one row on screen, however long it is.
    memoKildeFil->setLineWrapMode(QPlainTextEdit::NoWrap);
    memoKildeFil->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memoKildeFil->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Replaces the editor's standard context menu with pmKildeFil, opened at the point clicked by
    // the connection below.
    memoKildeFil->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(memoKildeFil, &QWidget::customContextMenuRequested, this,
        [this](const QPoint &Punkt) { pmKildeFil->popup(memoKildeFil->mapToGlobal(Punkt)); });
    fmErrorPanel->SkjulPanel();

    connect(btnOk, &QPushButton::clicked, this, [this] { Gem(); });
    connect(btnAnnuller, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
}

TfrmVisKildeFil::~TfrmVisKildeFil() = default;

void TfrmVisKildeFil::OpretMenuer()
{
    mmKildeFil = new QMenuBar(this);
    mmKildeFil->setObjectName(QStringLiteral("mmKildeFil"));
    const auto menu = [this](const char *Navn, const QString &Caption) {
        QMenu *m = mmKildeFil->addMenu(Caption);
        m->setObjectName(QString::fromLatin1(Navn));
        return m;
    };
    QMenu *rediger = menu("mniRediger", QStringLiteral("Redigér"));
    mniFortryd
        = Handling(this, "mniFortryd").Caption(QStringLiteral("Fortryd")).Shortcut(Qt::CTRL | Qt::Key_Z).Menu(rediger);
    QMenu *opsaetning = menu("mniOpsaetning", QStringLiteral("&Opsætning"));
    // The settings items are passed by name to the main window's own actions, so the names must
    // match those used there.
    mniGenerelt = Handling(this, "mniGenerelt").Caption(QStringLiteral("&Generelt...")).Menu(opsaetning).Kald([] {
        KoerHovedvindueHandling("mniGenerelt");
    });
    mniOverspringKasseregistrering = Handling(this, "mniOverspringKasseregistrering")
                                         .Caption(QStringLiteral("Overspring &Kasseregistrering..."))
                                         .Menu(opsaetning)
                                         .Kald([] { KoerHovedvindueHandling("mniOverspringKasseregistrering"); });
    mniOverspringFakturering = Handling(this, "mniOverspringFakturering")
                                   .Caption(QStringLiteral("Overspring &Fakturering..."))
                                   .Menu(opsaetning)
                                   .Kald([] { KoerHovedvindueHandling("mniOverspringFakturering"); });
    QMenu *hjaelp = menu("mniHjaelp", QStringLiteral("&Hjælp"));
    // The dialog's own F1 action is the item, so that F1 has one meaning.
    mniContextHelp = acHjaelp;
    mniContextHelp->setText(QStringLiteral("&Hjælp til aktuelt område"));
    hjaelp->addAction(mniContextHelp);
    mniFormHjaelp
        = Handling(this, "mniFormHjaelp").Caption(QStringLiteral("H&jælp til ret kildefil")).Menu(hjaelp).Kald([] {
              SystemKlasse()->ShowHelp(HelpContext);
          });
    mniOm = Handling(this, "mniOm").Dialog().Caption(QStringLiteral("&Om Q27...")).Menu(hjaelp).Kald([] {
        TfrmOm::VisOm();
    });
    SaetMenuHjaelp(mmKildeFil);

    pmKildeFil = new QMenu(this);
    pmKildeFil->setObjectName(QStringLiteral("pmKildeFil"));
    pmiFortryd = Handling(this, "pmiFortryd")
                     .Caption(QStringLiteral("Fortryd"))
                     .Shortcut(Qt::CTRL | Qt::Key_Z)
                     .Menu(pmKildeFil);
    // The short-cut belongs to the menu item; the pop-up's only shows it.
    pmiFortryd->setShortcutContext(Qt::WidgetShortcut);

    tbKildeFil = new QToolBar(this);
    tbKildeFil->setObjectName(QStringLiteral("tbKildeFil"));
    tbFortryd = tbKildeFil->addAction(QStringLiteral("Fortryd"));
    tbFortryd->setObjectName(QStringLiteral("tbFortryd"));
    tbFortryd->setToolTip(QStringLiteral("Fortryd (Ctrl+Z)"));

    // Menu item, pop-up item and tool button all lead to the same re-read of the file, not to a
    // stepwise undo of typing.
    for (QAction *fortryd : {mniFortryd, pmiFortryd, tbFortryd})
        connect(fortryd, &QAction::triggered, this, [this] { Fortryd(); });
}

bool TfrmVisKildeFil::RetKildefil(QWidget *Owner, const QString &Sti, int Linie)
{
    const std::unique_ptr<TfrmVisKildeFil> dialog(TfrmQ27Dialog::Create<TfrmVisKildeFil>(Owner));
    // The file is read before the dialog appears; if that fails, the dialog still opens, with the
    // error in its panel and OK disabled.
    dialog->AabnFil(Sti, Linie);
    dialog->exec();
    // The answer rests on FGemt, which only a completed write sets, and not on the result of exec.
    return dialog->Gemt();
}

void TfrmVisKildeFil::AabnFil(const QString &Sti, int Linie)
{
    FSti = Sti;
    // Only noted here, because the editor has no final size yet; showEvent moves the caret.
    FLinie = Linie;
    setWindowTitle(QStringLiteral("Ret kildefil ") + Sti);
    LaesFil();
}

void TfrmVisKildeFil::showEvent(QShowEvent *Event)
{
    TfrmQ27Dialog::showEvent(Event);
    // Only the first show moves the caret, so hiding and showing the dialog again leaves the
    // user's position alone.
    if (FVist)
        return;
    FVist = true;
    // After the dialog has its size, so that the line scrolls into the visible part.
    QTimer::singleShot(0, this, [this] {
        GaaTilLinie(FLinie);
        memoKildeFil->setFocus();
    });
}

// Lines count from 0. In a file of 10 lines, 3 goes to the fourth line and -1 is raised to 0,
// while 12 finds no block and so goes to the start of the text.
void TfrmVisKildeFil::GaaTilLinie(int Linie)
{
    const QTextBlock blok = memoKildeFil->document()->findBlockByNumber(qMax(0, Linie));
    QTextCursor markoer = memoKildeFil->textCursor();
    markoer.setPosition(blok.isValid() ? blok.position() : 0);
    memoKildeFil->setTextCursor(markoer);
    memoKildeFil->ensureCursorVisible();
}

void TfrmVisKildeFil::Fortryd()
{
    fmErrorPanel->RydFejl();
    // Taken before the read, because setting new text moves the caret to the start. If the file
    // has become shorter than this line, the caret ends at the top.
    const int linie = memoKildeFil->textCursor().blockNumber();
    LaesFil();
    GaaTilLinie(linie);
}

void TfrmVisKildeFil::LaesFil()
{
    // Cleared before the read, so that a failure leaves it false even when an earlier read
    // succeeded.
    FLaest = false;
    try {
        const TImportTekst tekst = TImportTekstfil::Laes(FSti, true);
        // Kept for Gem, so that saving does not change the file's encoding.
        FKodning = tekst.Kodning;
        memoKildeFil->setPlainText(tekst.Linjer.join(QLatin1Char('\n')));
        FLaest = true;
    } catch (const EImportTekstfil &E) {
        // The old text is removed, so that the editor does not show content that no longer stands
        // for the file.
        memoKildeFil->clear();
        const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), 0, E.Message()));
        VisFejl(fmErrorPanel, fejl.get());
    }
    // A file that was not read whole is never written over.
    btnOk->setEnabled(FLaest);
}

void TfrmVisKildeFil::Gem()
{
    fmErrorPanel->RydFejl();
    // Holds the rule for callers that do not come through the disabled button.
    if (!FLaest)
        return;
    try {
        // The editor's text is split into lines again, the reverse of the join in LaesFil. A
        // failed write returns below with the text still in the editor, so the user can try again.
        TImportTekstfil::Skriv(FSti, TImportTekstfil::DelLinjer(memoKildeFil->toPlainText()), FKodning);
    } catch (const EImportTekstfil &E) {
        const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), 0, E.Message()));
        VisFejl(fmErrorPanel, fejl.get());
        return;
    }
    // Set only once the write has succeeded, since RetKildefil reports it to its caller.
    FGemt = true;
    done(Q27ModalResult::mrOk);
}

bool TfrmVisKildeFil::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
