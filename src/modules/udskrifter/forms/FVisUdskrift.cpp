/*
 * Shows a stored printout as pages and lets the user search, zoom, print it or save it as PDF.
 * VisUdskrift fetches the parts from the server, unpacks them into one list of lines and hands
 * them to Render, which lets a new FRenderer fill FRapport, the report the preview displays.
 * Printing and PDF build a separate report from the same FRenderer, so they need an earlier
 * Render. OpdaterTilstand follows these steps and enables commands by page count. The page and
 * text fields share one Find command, with FSideFulgt telling whether the page number came from
 * the preview or from the user.
 */
#include "modules/udskrifter/forms/FVisUdskrift.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "controls/Q27FilDialog.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/generel/dk_kov_q27_generel_co.h"
#include "interfaces/udskrifter/dk_kov_q27_udskrifter_co.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/udskrifter/businessclasses/UdskrifterFacadeCO.h"
#include "modules/udskrifter/forms/UdskriftVindueKommandoer.h"
#include "modules/udskrifter/linebrowser/LinieBrowserUdskrift.h"
#include "modules/udskrifter/linebrowser/UdskriftUdpakning.h"
#include "platform/Q27frxPreview.h"
#include "platform/Report.h"
#include "platform/ReportPainter.h"

using namespace Q27Layout;

namespace {

// While this is empty, printing opens the ordinary print dialog.
TfrmVisUdskrift::TPrinterValg &VisPrinterValg()
{
    static TfrmVisUdskrift::TPrinterValg valg;
    return valg;
}

TfrmVisUdskrift::TFilValg &VisFilValg()
{
    static TfrmVisUdskrift::TFilValg valg;
    return valg;
}

// This one has no fallback: while it is empty, the overview command is disabled and does nothing.
TfrmVisUdskrift::TOversigtValg &VisOversigtValg()
{
    static TfrmVisUdskrift::TOversigtValg valg;
    return valg;
}

// The printer of the run: the next print dialog starts where the last printout went, a printer or a file.
QPrinter &VisPrinter()
{
    static QPrinter *printer = nullptr;
    if (!printer) {
        printer = new QPrinter(QPrinter::HighResolution);
        // The printer is deleted when the application object is torn down. A plain static object
        // would outlive the application, which Qt's printing classes need. Resetting the pointer
        // lets a later call create a new one.
        qAddPostRoutine([] {
            delete printer;
            printer = nullptr;
        });
    }
    return *printer;
}

// The list's objects are released with it.
struct TVisListeFrigiver
{
    void operator()(TKOVObjectList *Liste) const
    {
        Liste->ClearItems();
        delete Liste;
    }
};

// The order is part of the meaning: the index minus 2 is the font step, so the first text gives -2
// and the last 2.
const QStringList &VisSkriftstoerrelser()
{
    static const QStringList tekster = {QStringLiteral("Endnu mindre skrift  (-2)"),
        QStringLiteral("Mindre skrift  (-1)"), QStringLiteral("Normal skrift  (0)"),
        QString::fromUtf8("Større skrift  (1)"), QString::fromUtf8("Endnu større skrift  (2)")};
    return tekster;
}

// The index is handed on unchanged as the width mode, so the texts must keep their places.
const QStringList &VisBreddemaader()
{
    static const QStringList tekster = {QStringLiteral("Felter vil have en fixed bredden (jf. dok)"),
        QString::fromUtf8("Alle felter vil have en bredden til \"udskriftens kant\" (dette sikre at evt. overflow "
                          "vises på udskriften) (default)"),
        QString::fromUtf8("Kun alle højre stillede felter vil have en bredden til \"udskriftens kant\""),
        QString::fromUtf8("Kun alle venstre stillede felter vil have en bredden til \"udskriftens kant\"")};
    return tekster;
}

// A fixed-pitch font without wrapping keeps the column positions of the lines visible.
QPlainTextEdit *VisLinieMemo(QWidget *Ejer)
{
    auto *memo = new QPlainTextEdit(Ejer);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setFont(QFont(QStringLiteral("Courier New"), 10));
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return memo;
}

} // namespace

void TfrmVisUdskrift::SetPrinterValg(TPrinterValg Valg)
{
    VisPrinterValg() = std::move(Valg);
}

void TfrmVisUdskrift::SetFilValg(TFilValg Valg)
{
    VisFilValg() = std::move(Valg);
}

void TfrmVisUdskrift::SetOversigtValg(TOversigtValg Valg)
{
    VisOversigtValg() = std::move(Valg);
}

TfrmVisUdskrift::TfrmVisUdskrift(QWidget *Owner)
    : TfrmQ27(Owner)
    , FRapport(std::make_unique<TReport>())
{
    // While FOptaget is set, cmbZoomChange ignores the index changes made by filling and
    // presetting the zoom box.
    FOptaget = true;
    setObjectName(QStringLiteral("frmVisUdskrift"));
    setProperty("HelpContext", HelpContext);
    // The menus come first because the toolbar buttons are connected to their actions further
    // down.
    OpretMenuer();

    panVaerktoej = new QWidget(this);
    panVaerktoej->setObjectName(QStringLiteral("panVaerktoej"));
    Build(panVaerktoej,
        Row({Q27_CONTROL(btnUdskriv).Caption("Udskriv...").NoAutoDefault(),
                Q27_CONTROL(btnOversigt).Caption("Udskrifter-oversigt...").NoAutoDefault(),
                Q27_CONTROL(btnPrinter).Caption("Printer...").NoAutoDefault().Hidden(), Spacing(16),
                Q27_CONTROL(btnNotater).Caption("Notater oversigt...").NoAutoDefault(),
                Q27_CONTROL(btnKontrolleroversigt).Caption("Kontroller oversigt...").NoAutoDefault(),
                Q27_CONTROL(btnKonto).Caption("Kontoplan...").NoAutoDefault(),
                Q27_CONTROL(btnProduktionsgrene).Caption("Produktionsgrene...").NoAutoDefault(), Stretch()})
            .Margins(0));
    panSoeg = new QWidget(this);
    panSoeg->setObjectName(QStringLiteral("panSoeg"));
    panSoeg->setProperty("HelpContext", SoegHelpContext);
    Build(panSoeg,
        Row({Field(QStringLiteral("Side"), Q27_CONTROL(edSide).MinimumWidth(50)), Q27_CONTROL(lbSideAf),
            Field(QStringLiteral("Tekst"), Q27_CONTROL(edTekst).MinimumWidth(200)),
            Q27_CONTROL(btFind).Caption("F&ind").NoAutoDefault(), Spacing(16), Q27_CONTROL(cmbZoom), Stretch()}));
    panFastReport = new QWidget(this);
    panFastReport->setObjectName(QStringLiteral("panFastReport"));
    panFastReport->setProperty("HelpContext", RapportHelpContext);
    auto *rapportLayout = new QVBoxLayout(panFastReport);
    rapportLayout->setContentsMargins(0, 0, 0, 0);
    Preview = new TQ27frxPreview(panFastReport);
    Preview->setObjectName(QStringLiteral("frxPreview"));
    Preview->setFocusPolicy(Qt::ClickFocus);
    Preview->setContextMenuPolicy(Qt::CustomContextMenu);
    // The preview gets a plain pointer; FRapport stays owned by this window, and the destructor
    // takes the pointer back.
    Preview->SetReport(FRapport.get());
    rapportLayout->addWidget(Preview);
    Build(this,
        Column({Widget(panVaerktoej), Widget(panSoeg), Widget(panFastReport).Stretch(1),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext)}));
    setMinimumSize(760, 500);

    edSide->setMaxLength(4);
    edSide->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), edSide));
    edTekst->setMaxLength(140);
    cmbZoom->addItems(TQ27frxPreview::ZoomNames());
    // Both fields go through eventFilter, which handles Enter and keeps the page number and the
    // search text from being asked for together.
    for (QWidget *felt : {static_cast<QWidget *>(edSide), static_cast<QWidget *>(edTekst)})
        felt->installEventFilter(this);

    connect(btnUdskriv, &QPushButton::clicked, this, [this] { mniUdskrivsideClick(); });
    connect(btnOversigt, &QPushButton::clicked, this, [this] { mniUdskrifteroversigtClick(); });
    connect(btFind, &QPushButton::clicked, this, [this] { btFindClick(); });
    // The button triggers the menu action instead of calling a method, so a disabled action also
    // stops the button.
    const auto knap
        = [this](QPushButton *Knap, QAction *Punkt) { connect(Knap, &QPushButton::clicked, Punkt, &QAction::trigger); };
    knap(btnNotater, mniNotater);
    knap(btnKontrolleroversigt, mniKontrolleroversigt);
    knap(btnKonto, mniKonto);
    knap(btnProduktionsgrene, mniProduktionsgrene);
    connect(mniVaerktoejslinie, &QAction::toggled, panVaerktoej, &QWidget::setVisible);
    connect(cmbZoom, &QComboBox::currentIndexChanged, this, [this] { cmbZoomChange(); });
    connect(Preview, &QWidget::customContextMenuRequested, this,
        [this](const QPoint &Punkt) { pmVisUdskrift->popup(Preview->mapToGlobal(Punkt)); });
    // Paging in the preview, by whatever means, comes back through this signal, so the page field
    // needs no update where the page is set.
    connect(Preview, &TQ27frxPreview::PageChanged, this, [this](int Side) {
        FoelgSide(Side);
        OpdaterTilstand();
    });

    QString caption = QStringLiteral("Vis udskrift");
    if (TfrmMainForm *hoved = Hovedvindue()) {
        hoved->FletMenu(mmMain, QStringLiteral("Hjælp til Vis udskrift"));
        hoved->TilfoejOpgavePeriode(caption);
        // The main window's own print action is listened to as well. With this window as the
        // receiver, Qt drops the connection when the window is deleted.
        if (QAction *punkt = hoved->findChild<QAction *>(QStringLiteral("mniUdskriv")))
            connect(punkt, &QAction::triggered, this, [this] {
                // The main window's action may be enabled for another module, so this window's own
                // state decides.
                if (mniUdskriv->isEnabled())
                    mniUdskrivsideClick();
            });
    }
    setWindowTitle(caption);
    cmbZoom->setCurrentIndex(0);
    FOptaget = false;
    AktiverEjendomspunkter();
    OpdaterTilstand();
    SetFirstControl(edSide);
    // As the main window's module, the paging keys of the fields reach this window, not the main window.
    SetKeyPreviewEmbedded(true);
}

TfrmVisUdskrift::~TfrmVisUdskrift()
{
    // The members, FRapport among them, are destroyed before the base class deletes the child
    // widgets. Without this the preview would for a while point to a deleted report.
    Preview->SetReport(nullptr);
}

void TfrmVisUdskrift::OpretMenuer()
{
    mmMain = new QMenuBar(this);
    mmMain->setObjectName(QStringLiteral("mmMain"));
    // The bar is not shown in this window; its menus are merged into the main window's by
    // FletMenu.
    mmMain->setVisible(false);
    QMenu *menu = TilfoejGruppeMenu(mmMain, "mniMenu", QStringLiteral("&Menu"), 0);
    mniUdskriv = Handling(this, "mniUdskrivside")
                     .Caption(QStringLiteral("&Udskriv..."))
                     .Shortcut(Qt::CTRL | Qt::Key_P)
                     .Menu(menu)
                     .Kald([this] { mniUdskrivsideClick(); });
    mniGemSomPdf = Handling(this, "mniGemSomPdf").Caption(QStringLiteral("Gem som &PDF...")).Menu(menu).Kald([this] {
        mniGemSomPdfClick();
    });
    mniUdskrifteroversigt = Handling(this, "mniUdskrifteroversigt")
                                .Caption(QStringLiteral("Udskrifter-&oversigt..."))
                                .Shortcut(Qt::CTRL | Qt::Key_O)
                                .Menu(menu)
                                .Kald([this] { mniUdskrifteroversigtClick(); });
    N1 = menu->addSeparator();
    Udskriftsgenerator1 = Handling(this, "Udskriftsgenerator1")
                              .Dialog()
                              .Caption(QStringLiteral("Udskriftsgenerator..."))
                              .Menu(menu)
                              .Kald([this] { Udskriftsgenerator1Click(); });
    Udskriftsmetadata1
        = Handling(this, "Udskriftsmetadata1").Caption(QStringLiteral("Udskriftsmetadata...")).Menu(menu).Kald([this] {
              Udskriftsmetadata1Click();
          });
    TilfoejMenu(mmMain, mniRediger, "mniRediger", QStringLiteral("Rediger"))->setProperty("GroupIndex", 1);
    mniRediger->setEnabled(false);
    QMenu *vis = TilfoejGruppeMenu(mmMain, "mniVis", QStringLiteral("&Vis"), 2);
    mniVaerktoejslinie = Handling(this, "mniVaerktoejslinie").Caption(QString::fromUtf8("Værktøjslinie")).Menu(vis);
    mniVaerktoejslinie->setCheckable(true);
    mniVaerktoejslinie->setChecked(true);
    mniFind = Handling(this, "mniFind").Caption(QStringLiteral("Find")).Menu(vis).Kald([this] { btFindClick(); });
    mniZoom = Handling(this, "mniZoom").Caption(QStringLiteral("Zoom")).Menu(vis).Kald([this] { cmbZoom->setFocus(); });
    vis->addSeparator();
    // The panel is passed as a function because it does not exist yet: the constructor calls
    // OpretMenuer before the Build that creates fmErrorPanel.
    UdskriftVindueKommandoer::OpretVisPunkter(
        this, vis, [this] { return fmErrorPanel; }, QStringLiteral("0"), FVisPunkter);
    // Printer set-up goes through the print dialog: the menu is kept out of sight and out of the main
    // window's, whose own "Opsætning" stays.
    auto *opsaetning = new QMenu(QString::fromUtf8("&Opsætning"), this);
    mniOpsaetning = opsaetning->menuAction();
    mniOpsaetning->setObjectName(QStringLiteral("mniOpsaetning"));
    mniOpsaetning->setVisible(false);
    mniPrinter = Handling(this, "mniPrinter").Caption(QStringLiteral("&Printer...")).Menu(opsaetning);

    const TSystemKlasse *system = SystemKlasse();
    // The generator and metadata items show for user type 10 alone; without a system object they
    // stay hidden.
    const bool udvikler = system && system->aktuelBrugertype() == 10;
    for (QAction *a : {N1, Udskriftsgenerator1, Udskriftsmetadata1})
        a->setVisible(udvikler);

    pmVisUdskrift = new QMenu(this);
    pmVisUdskrift->setObjectName(QStringLiteral("pmVisUdskrift"));
    // The popup reuses the menu's actions, so it is enabled and disabled along with them.
    pmVisUdskrift->addAction(mniUdskriv);
    pmVisUdskrift->addAction(mniGemSomPdf);
}

TfrmVisUdskrift *TfrmVisUdskrift::AabnUdskrift(int UdskriftId)
{
    TfrmMainForm *hoved = Hovedvindue();
    // The cast gives null if the module opened is not this window, and the caller then gets null,
    // as it does without a main window.
    auto *viser = hoved ? qobject_cast<TfrmVisUdskrift *>(hoved->AabnModul(FormClass<TfrmVisUdskrift>(), false, false))
                        : nullptr;
    if (viser)
        viser->VisUdskrift(UdskriftId);
    return viser;
}

void TfrmVisUdskrift::VisUdskrift(int UdskriftId)
{
    AktiverEjendomspunkter();
    edSide->clear();
    edSide->setFocus();
    // The zoom is set directly on the preview below; the flag keeps the box from setting it a
    // second time by name.
    FOptaget = true;
    cmbZoom->setCurrentIndex(0);
    FOptaget = false;
    Preview->SetZoomMode(TQ27frxPreview::TZoomMode::Default, 1.0);
    // -1 means that no printout was chosen: the page field and zoom are reset, but the report
    // already shown stays.
    if (UdskriftId == -1) {
        OpdaterTilstand();
        return;
    }
    // The panel tells of the printout shown, not of the one before it.
    fmErrorPanel->RydFejl();
    const TTimeglas timeglas;
    const std::unique_ptr<TKOVObjectList, TVisListeFrigiver> liste(HentUdskrift(UdskriftId));
    // After a failed fetch the previous report and FAktuelId are left as they were.
    if (!liste) {
        OpdaterTilstand();
        return;
    }
    QStringList linier;
    for (int i = 0; i < liste->Count(); ++i) {
        const auto *del = static_cast<const TUdskriftStateCO *>(liste->Objects(i));
        // The parts are added to the same list in the server's order. A part that cannot be
        // unpacked gives an empty text and a message in the panel, and the loop goes on with the
        // next.
        TUdskriftUdpakning::DelILinier(PakUdskriftUd(del->linier()), linier);
    }
    // Must be set before Render, which copies it into the renderer as the printout id.
    FAktuelId = UdskriftId;
    Render(linier, 0, 1, false);
}

// The caller takes over the returned list. Null means that there is nothing to show, and an
// exception caught here has been put in the panel first.
TKOVObjectList *TfrmVisUdskrift::HentUdskrift(int UdskriftId)
{
    try {
        // Errors from the server call are meant for the panel through KaldOgVisFejl; the catch
        // below turns a remaining Exception into a plain text error.
        if (const auto liste = KaldOgVisFejl(fmErrorPanel,
                [&] { return MedGenforsoeg([&] { return UdskrifterFacade()->listUdskrift(UdskriftId); }); },
                {.Ryd = true, .KastUdenFejl = false}))
            return *liste;
    } catch (const Exception &E) {
        const std::unique_ptr<TKOVError> tekstFejl(TKOVError::CreateCode(QString(), 0, E.Message()));
        VisFejl(fmErrorPanel, tekstFejl.get(), nullptr, false);
    }
    return nullptr;
}

QString TfrmVisUdskrift::PakUdskriftUd(const QByteArray &Zip)
{
    try {
        return TUdskriftUdpakning::PakUdskriftUd(Zip);
    } catch (const Exception &E) {
        const std::unique_ptr<TKOVError> tekstFejl(TKOVError::CreateCode(QString(), 0, E.Message()));
        VisFejl(fmErrorPanel, tekstFejl.get(), nullptr, false);
    }
    return {};
}

void TfrmVisUdskrift::Render(const QStringList &Linier, int FontSizeStep, int WidthMode, bool DrawFrames)
{
    const int id = FAktuelId;
    // A new renderer replaces the former one, so printing, PDF and metadata refer to this
    // rendering from now on.
    FRenderer = std::make_unique<TLinieBrowserUdskrift>();
    FRenderer->PrintoutId = id;
    FRenderer->FontSizeStep = FontSizeStep;
    FRenderer->WidthMode = WidthMode;
    FRenderer->DrawFrames = DrawFrames;
    Preview->SetDrawFrames(DrawFrames);
    try {
        const TTimeglas timeglas;
        FRenderer->Render(*FRapport, Linier, Preview);
    } catch (const Exception &E) {
        // A failure midway may leave some pages built, so the report is emptied and the preview
        // redrawn. The renderer is kept, which leaves the metadata command enabled.
        FRapport->Clear();
        Preview->Refresh();
        const std::unique_ptr<TKOVError> tekstFejl(
            TKOVError::CreateCode(QString(), 0, QStringLiteral("Kan ikke vise udskriften. Årsag: ") + E.Message()));
        VisFejl(fmErrorPanel, tekstFejl.get(), nullptr, false);
    }
    // Reached after success and after a handled failure, so the commands match the page count
    // either way.
    OpdaterTilstand();
}

void TfrmVisUdskrift::AktiverEjendomspunkter()
{
    UdskriftVindueKommandoer::AktiverVisPunkter(FVisPunkter);
}

void TfrmVisUdskrift::OpdaterTilstand()
{
    const bool sider = FRapport->PageCount() > 0;
    for (QAction *a : {mniFind, mniZoom, mniUdskriv, mniGemSomPdf})
        a->setEnabled(sider);
    for (QWidget *w :
        {static_cast<QWidget *>(btFind), static_cast<QWidget *>(cmbZoom), static_cast<QWidget *>(btnUdskriv)})
        w->setEnabled(sider);
    // Metadata needs a renderer but no pages, so it can be opened for a printout that failed to
    // render.
    Udskriftsmetadata1->setEnabled(FRenderer != nullptr);
    const bool oversigt = bool(VisOversigtValg());
    mniUdskrifteroversigt->setEnabled(oversigt);
    btnOversigt->setEnabled(oversigt);
    lbSideAf->setText(QStringLiteral("af %1").arg(FRapport->PageCount()));
    // The main window's print command is touched only while this window is its current module;
    // otherwise a change here would alter the command for another module.
    if (TfrmMainForm *hoved = Hovedvindue(); hoved && hoved->AktueltModul() == this)
        hoved->AktiverUdskriv(sider);
}

void TfrmVisUdskrift::FoelgSide(int Side)
{
    // Setting the text from code sends no key press, so eventFilter does not clear the search
    // text.
    edSide->setText(Side > 0 ? QString::number(Side) : QString());
    FSideFulgt = true;
    // Typing in the field replaces the page it follows.
    if (edSide->hasFocus())
        edSide->selectAll();
}

// One command serves both fields. With page 3 merely followed and "moms" as text, Find searches.
// If the user types 3, eventFilter clears the text and FSideFulgt, and Find goes to page 3.
void TfrmVisUdskrift::btFindClick()
{
    fmErrorPanel->RydFejl();
    // An empty field converts to 0, which stands for no page asked for.
    const int side = edSide->text().toInt();
    // The page the field follows is not asked for while there is a text to find: Find finds the next hit.
    if (side == 0 || (FSideFulgt && !edTekst->text().trimmed().isEmpty())) {
        if (edTekst->text().trimmed().isEmpty()) {
            VisFejl(fmErrorPanel, SoegTekstTom);
            edTekst->setFocus();
            return;
        }
        Preview->Find(edTekst->text().trimmed());
        // The page of the hit is marked as followed, so pressing Find again searches on instead of
        // jumping to that page.
        FoelgSide(Preview->PageNo());
        return;
    }
    // The page field is updated by the PageChanged signal, not here.
    if (side <= FRapport->PageCount()) {
        Preview->SetPageNo(side);
        return;
    }
    VisFejl(fmErrorPanel, SideFindesIkke);
    edSide->setFocus();
}

bool TfrmVisUdskrift::eventFilter(QObject *Watched, QEvent *Event)
{
    const bool side = Watched == edSide;
    if ((side || Watched == edTekst) && Event->type() == QEvent::KeyPress) {
        const auto *tast = static_cast<QKeyEvent *>(Event);
        if (tast->key() == Qt::Key_Return || tast->key() == Qt::Key_Enter) {
            btFindClick();
            // The key press is used up here, so Enter in a field does not also reach the field or
            // a default button.
            return true;
        }
        // Typing in one field empties the other, so a page number and a text typed by the user do
        // not stand side by side. The number now counts as typed, not followed.
        if (!tast->text().isEmpty() || tast->key() == Qt::Key_Backspace || tast->key() == Qt::Key_Delete) {
            fmErrorPanel->RydFejl();
            (side ? edTekst : edSide)->clear();
            FSideFulgt = false;
        }
    } else if (Event->type() == QEvent::FocusOut) {
        // A page past the last one is reported on leaving the field, for example 12 in a printout
        // of 5 pages.
        if (side && !edSide->text().isEmpty() && edSide->text().toInt() > FRapport->PageCount()) {
            VisFejl(fmErrorPanel, SideFindesIkke);
            // The focus is still changing during FocusOut, so taking it back is queued until that
            // has finished.
            QMetaObject::invokeMethod(edSide, qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
        } else if (!side) {
            fmErrorPanel->RydFejl();
        }
    }
    return TfrmQ27::eventFilter(Watched, Event);
}

// Lets the preview be paged from the keyboard while the focus is elsewhere. Down in the page field
// moves the preview, while Left moves the caret in the field.
bool TfrmVisUdskrift::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    const int tast = Event->key();
    const bool pil = tast == Qt::Key_Left || tast == Qt::Key_Right || tast == Qt::Key_Up || tast == Qt::Key_Down;
    const bool vandret = tast == Qt::Key_Left || tast == Qt::Key_Right;
    QWidget *fokus = focusWidget();
    const bool felt = fokus == edSide || fokus == edTekst;
    bool behandlet = false;
    if (tast == Qt::Key_Menu) {
        pmVisUdskrift->popup(QCursor::pos());
        // Left and right belong to the text fields and the four arrows to the zoom box. A focused
        // preview is left out because it receives its keys itself.
        behandlet = true;
    } else if (!(vandret && felt) && !(pil && fokus == cmbZoom) && fokus != Preview) {
        behandlet = Preview->KeyDown(tast, Event->modifiers());
    }
    // The base class stands first so that it sees the key even when the preview has already used
    // it.
    return TfrmQ27::FormKeyDown(Sender, Event) || behandlet;
}

void TfrmVisUdskrift::cmbZoomChange()
{
    // An index of -1 means no selection and has no zoom name to set.
    if (FOptaget || cmbZoom->currentIndex() < 0)
        return;
    Preview->SetZoomName(cmbZoom->currentText());
}

std::unique_ptr<TReport> TfrmVisUdskrift::UdskriftsRapport() const
{
    if (!FRenderer || FRapport->PageCount() == 0)
        return nullptr;
    auto rapport = std::make_unique<TReport>();
    // The pages go into a report of their own, so the one on screen is not disturbed.
    FRenderer->BuildPages(*rapport, true);
    rapport->Name = QStringLiteral("Q27 - Udskrift");
    return rapport->PageCount() > 0 ? std::move(rapport) : nullptr;
}

void TfrmVisUdskrift::mniUdskrivsideClick()
{
    // Null covers both no rendering and a rendering without pages, so an empty job is not sent.
    const std::unique_ptr<TReport> rapport = UdskriftsRapport();
    if (!rapport)
        return;
    QPrinter &printer = VisPrinter();
    // The printer object is kept for the whole run, so the name and page range from the last job
    // must be replaced.
    printer.setDocName(rapport->Name);
    // Every page, and the printout's pages offered as the range.
    printer.setPrintRange(QPrinter::AllPages);
    printer.setFromTo(1, rapport->PageCount());
    const TPrinterValg &valg = VisPrinterValg();
    bool ok = false;
    if (valg) {
        ok = valg(this, printer);
    } else {
        QPrintDialog dialog(&printer, this);
        dialog.setMinMax(1, rapport->PageCount());
        ok = dialog.exec() == QDialog::Accepted;
    }
    // A cancelled choice leaves ok false and shows no error.
    if (ok && !ReportOutput::Print(*rapport, printer)) {
        const std::unique_ptr<TKOVError> tekstFejl(
            TKOVError::CreateCode(QString(), 0, QStringLiteral("Udskriften kunne ikke sendes til printeren.")));
        VisFejl(fmErrorPanel, tekstFejl.get(), nullptr, false);
    }
}

void TfrmVisUdskrift::mniGemSomPdfClick()
{
    const std::unique_ptr<TReport> rapport = UdskriftsRapport();
    if (!rapport)
        return;
    const TFilValg &valg = VisFilValg();
    QString fil = valg
        ? valg(this)
        : TQ27FilDialog::GemFil(this, QStringLiteral("Gem som PDF"), QString(), QStringLiteral("PDF-filer (*.pdf)"));
    // An empty name is a cancelled choice; no file is written.
    if (fil.isEmpty())
        return;
    // The test ignores case: "skema" becomes "skema.pdf", while "SKEMA.PDF" is kept as typed.
    if (!fil.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        fil += QStringLiteral(".pdf");
    QString fejl;
    if (!ReportOutput::WritePdf(*rapport, fil, &fejl)) {
        const std::unique_ptr<TKOVError> tekstFejl(
            TKOVError::CreateCode(QString(), 0, QStringLiteral("Filen %1 kan ikke skrives. Årsag: %2").arg(fil, fejl)));
        VisFejl(fmErrorPanel, tekstFejl.get(), nullptr, false);
    }
}

void TfrmVisUdskrift::mniUdskrifteroversigtClick()
{
    const TOversigtValg &valg = VisOversigtValg();
    if (!valg)
        return;
    // The chooser receives the current id and answers with the one to show; -1 goes through
    // VisUdskrift as no choice.
    const int id = valg(this, FAktuelId);
    FAktuelId = id;
    VisUdskrift(id);
}

// Renders lines typed by hand instead of a stored printout. The dialog starts from the sample
// lines, and accepting it replaces the report in the preview through the same Render as
// VisUdskrift uses.
void TfrmVisUdskrift::Udskriftsgenerator1Click()
{
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("frmUdskriftsgenerator"));
    dialog.setWindowTitle(QStringLiteral("Udskriftsgenerator"));
    dialog.setGeometry(10, 10, 800, 600);
    auto *top = new QWidget(&dialog);
    top->setFixedHeight(58);
    auto *vis = new QPushButton(QStringLiteral("Vis udskrift"), top);
    vis->setObjectName(QStringLiteral("btnVisUdskrift"));
    auto *rammer = new QCheckBox(QStringLiteral("Tegn rammer"), top);
    rammer->setObjectName(QStringLiteral("cbTegnRammer"));
    auto *skrift = new QComboBox(top);
    skrift->setObjectName(QStringLiteral("cmbSkrift"));
    skrift->addItems(VisSkriftstoerrelser());
    // Index 2 is font step 0 and, further down, index 1 the width mode, the same values
    // VisUdskrift renders with.
    skrift->setCurrentIndex(2);
    auto *bredde = new QComboBox(top);
    bredde->setObjectName(QStringLiteral("cmbBredde"));
    bredde->addItems(VisBreddemaader());
    bredde->setCurrentIndex(1);
    // The box takes the panel's free width; its list shows the long texts whole.
    bredde->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    bredde->setMinimumContentsLength(20);
    bredde->view()->setMinimumWidth(bredde->view()->sizeHintForColumn(0));
    auto *topLayout = new QHBoxLayout(top);
    for (QWidget *w : {static_cast<QWidget *>(vis), static_cast<QWidget *>(rammer), static_cast<QWidget *>(skrift)})
        topLayout->addWidget(w);
    topLayout->addWidget(bredde, 1);
    QPlainTextEdit *memo = VisLinieMemo(&dialog);
    memo->setObjectName(QStringLiteral("memLinier"));
    memo->setPlainText(TLinieBrowserUdskrift::BuildSample().join(u'\n'));
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(top);
    layout->addWidget(memo, 1);
    connect(vis, &QPushButton::clicked, &dialog, &QDialog::accept);
    // Closing the dialog in another way leaves the current report untouched.
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The box index is shifted to a step: 0 becomes -2, 2 becomes 0 and 4 becomes 2.
    Render(memo->toPlainText().split(u'\n'), skrift->currentIndex() - 2, bredde->currentIndex(), rammer->isChecked());
}

void TfrmVisUdskrift::Udskriftsmetadata1Click()
{
    if (!FRenderer)
        return;
    // A separate window that is not modal: it deletes itself when closed and goes with this
    // window, its parent, at the latest.
    auto *vindue = new QWidget(this, Qt::Window);
    vindue->setObjectName(QStringLiteral("frmUdskriftsmetadata"));
    vindue->setAttribute(Qt::WA_DeleteOnClose);
    vindue->setGeometry(30, 30, 800, 600);
    vindue->setWindowTitle(
        QStringLiteral("Udskriftsmetadata for aktuel udskrift (udskriftID: %1)").arg(FRenderer->PrintoutId));
    QPlainTextEdit *memo = VisLinieMemo(vindue);
    memo->setObjectName(QStringLiteral("memMetadata"));
    memo->setReadOnly(true);
    // The text is a copy made now; rendering another printout does not change a metadata window
    // that is already open.
    memo->setPlainText(FRenderer->Lines.isEmpty() ? QStringLiteral("Ingen udskrift...") : FRenderer->Lines.join(u'\n'));
    auto *layout = new QVBoxLayout(vindue);
    layout->addWidget(memo);
    vindue->show();
}

bool TfrmVisUdskrift::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    // Without an error the answer is false and the panel is not touched.
    return Error && VisFejlIPanel(fmErrorPanel, Error, Control);
}
