#include "modules/udskrifter/forms/FVisUdskrift.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDialog>
#include <QFileDialog>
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
#include <QScopeGuard>
#include <QVBoxLayout>

#include "controls/Q27Layout.h"
#include "controls/Q27Lommeregner.h"
#include "controls/Q27Menupunkt.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/generel/dk_kov_q27_generel_co.h"
#include "interfaces/udskrifter/dk_kov_q27_udskrifter_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/kasseregistrering/forms/FKontokort.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/udskrifter/businessclasses/UdskrifterFacadeCO.h"
#include "modules/udskrifter/linebrowser/LinieBrowserUdskrift.h"
#include "modules/udskrifter/linebrowser/UdskriftUdpakning.h"
#include "platform/Q27frxPreview.h"
#include "platform/Report.h"
#include "platform/ReportPainter.h"

using namespace Q27Layout;

Q27_FORM_CLASS(TfrmVisUdskrift)

namespace {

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

TfrmVisUdskrift::TOversigtValg &VisOversigtValg()
{
    static TfrmVisUdskrift::TOversigtValg valg;
    return valg;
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

const QStringList &VisSkriftstoerrelser()
{
    static const QStringList tekster = {QStringLiteral("Endnu mindre skrift  (-2)"),
        QStringLiteral("Mindre skrift  (-1)"), QStringLiteral("Normal skrift  (0)"),
        QString::fromUtf8("Større skrift  (1)"), QString::fromUtf8("Endnu større skrift  (2)")};
    return tekster;
}

const QStringList &VisBreddemaader()
{
    static const QStringList tekster = {QStringLiteral("Felter vil have en fixed bredden (jf. dok)"),
        QString::fromUtf8("Alle felter vil have en bredden til \"udskriftens kant\" (dette sikre at evt. overflow "
                          "vises på udskriften) (default)"),
        QString::fromUtf8("Kun alle højre stillede felter vil have en bredden til \"udskriftens kant\""),
        QString::fromUtf8("Kun alle venstre stillede felter vil have en bredden til \"udskriftens kant\"")};
    return tekster;
}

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
    FOptaget = true;
    setObjectName(QStringLiteral("frmVisUdskrift"));
    setProperty("HelpContext", HelpContext);
    OpretMenuer();

    panSoeg = new QWidget(this);
    panSoeg->setObjectName(QStringLiteral("panSoeg"));
    panSoeg->setProperty("HelpContext", SoegHelpContext);
    Build(panSoeg,
        Row({Q27_CONTROL(btnUdskriv).Caption("Udskriv...").NoAutoDefault(),
            Q27_CONTROL(btnOversigt).Caption("Udskrifter-oversigt...").NoAutoDefault(), Spacing(16),
            Field(QStringLiteral("Side"), Q27_CONTROL(edSide).MinimumWidth(50)), Q27_CONTROL(lbSideAf),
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
    Preview->SetReport(FRapport.get());
    rapportLayout->addWidget(Preview);
    Build(this,
        Column({Widget(panSoeg), Widget(panFastReport).Stretch(1),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext)}));
    setMinimumSize(760, 500);

    edSide->setMaxLength(4);
    edSide->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), edSide));
    edTekst->setMaxLength(140);
    cmbZoom->addItems(TQ27frxPreview::ZoomNames());
    for (QWidget *felt : {static_cast<QWidget *>(edSide), static_cast<QWidget *>(edTekst)})
        felt->installEventFilter(this);

    connect(btnUdskriv, &QPushButton::clicked, this, [this] { mniUdskrivsideClick(); });
    connect(btnOversigt, &QPushButton::clicked, this, [this] { mniUdskrifteroversigtClick(); });
    connect(btFind, &QPushButton::clicked, this, [this] { btFindClick(); });
    connect(cmbZoom, &QComboBox::currentIndexChanged, this, [this] { cmbZoomChange(); });
    connect(Preview, &QWidget::customContextMenuRequested, this,
        [this](const QPoint &Punkt) { pmVisUdskrift->popup(Preview->mapToGlobal(Punkt)); });
    connect(Preview, &TQ27frxPreview::PageChanged, this, [this] { OpdaterTilstand(); });

    QString caption = QStringLiteral("Vis udskrift");
    if (TfrmMainForm *hoved = Hovedvindue()) {
        hoved->FletMenu(mmMain, QStringLiteral("Hjælp til Vis udskrift"));
        hoved->TilfoejOpgavePeriode(caption);
        if (QAction *punkt = hoved->findChild<QAction *>(QStringLiteral("mniUdskriv")))
            connect(punkt, &QAction::triggered, this, [this] {
                if (mniUdskriv->isEnabled())
                    mniUdskrivsideClick();
            });
    }
    setWindowTitle(caption);
    cmbZoom->setCurrentIndex(0);
    FOptaget = false;
    OpdaterTilstand();
    SetFirstControl(edSide);
}

TfrmVisUdskrift::~TfrmVisUdskrift()
{
    Preview->SetReport(nullptr);
}

void TfrmVisUdskrift::OpretMenuer()
{
    mmMain = new QMenuBar(this);
    mmMain->setObjectName(QStringLiteral("mmMain"));
    mmMain->setVisible(false);
    QAction *punkt = nullptr;
    QMenu *menu = TilfoejMenu(mmMain, punkt, "mniMenu", QStringLiteral("&Menu"));
    punkt->setProperty("GroupIndex", 0);
    mniUdskriv = TilfoejMenupunkt(this, menu, "mniUdskrivside", QStringLiteral("&Udskriv..."), Qt::CTRL | Qt::Key_P);
    mniGemSomPdf = TilfoejMenupunkt(this, menu, "mniGemSomPdf", QStringLiteral("Gem som &PDF..."));
    mniUdskrifteroversigt = TilfoejMenupunkt(
        this, menu, "mniUdskrifteroversigt", QStringLiteral("Udskrifter-&oversigt..."), Qt::CTRL | Qt::Key_O);
    N1 = menu->addSeparator();
    Udskriftsgenerator1 = TilfoejMenupunkt(this, menu, "Udskriftsgenerator1", QStringLiteral("Udskriftsgenerator..."));
    Udskriftsmetadata1 = TilfoejMenupunkt(this, menu, "Udskriftsmetadata1", QStringLiteral("Udskriftsmetadata..."));
    QMenu *vis = TilfoejMenu(mmMain, punkt, "mniVis", QStringLiteral("&Vis"));
    punkt->setProperty("GroupIndex", 2);
    mniFind = TilfoejMenupunkt(this, vis, "mniFind", QStringLiteral("Find"));
    mniZoom = TilfoejMenupunkt(this, vis, "mniZoom", QStringLiteral("Zoom"));
    mniViskontokort = TilfoejMenupunkt(this, vis, "mniViskontokort", QStringLiteral("Vis &kontokort..."), Qt::Key_F12);
    mniRegnemaskine
        = TilfoejMenupunkt(this, vis, "mniRegnemaskine", QStringLiteral("Re&gnemaskine..."), Qt::CTRL | Qt::Key_Return);

    const TSystemKlasse *system = SystemKlasse();
    const bool udvikler = system && system->aktuelBrugertype() == 10;
    for (QAction *a : {N1, Udskriftsgenerator1, Udskriftsmetadata1})
        a->setVisible(udvikler);

    connect(mniUdskriv, &QAction::triggered, this, [this] { mniUdskrivsideClick(); });
    connect(mniGemSomPdf, &QAction::triggered, this, [this] { mniGemSomPdfClick(); });
    connect(mniUdskrifteroversigt, &QAction::triggered, this, [this] { mniUdskrifteroversigtClick(); });
    connect(Udskriftsgenerator1, &QAction::triggered, this, [this] { Udskriftsgenerator1Click(); });
    connect(Udskriftsmetadata1, &QAction::triggered, this, [this] { Udskriftsmetadata1Click(); });
    connect(mniFind, &QAction::triggered, this, [this] { btFindClick(); });
    connect(mniZoom, &QAction::triggered, this, [this] { cmbZoom->setFocus(); });
    connect(mniViskontokort, &QAction::triggered, this, [this] { mniViskontokortClick(); });
    connect(mniRegnemaskine, &QAction::triggered, this, [] { TQ27Lommeregner::VisLommeregner(); });

    pmVisUdskrift = new QMenu(this);
    pmVisUdskrift->setObjectName(QStringLiteral("pmVisUdskrift"));
    pmVisUdskrift->addAction(mniUdskriv);
    pmVisUdskrift->addAction(mniGemSomPdf);
}

TfrmVisUdskrift *TfrmVisUdskrift::AabnUdskrift(int UdskriftId)
{
    TfrmMainForm *hoved = Hovedvindue();
    auto *viser = hoved ? qobject_cast<TfrmVisUdskrift *>(hoved->AabnModul(FormClass<TfrmVisUdskrift>(), false, false))
                        : nullptr;
    if (viser)
        viser->VisUdskrift(UdskriftId);
    return viser;
}

void TfrmVisUdskrift::VisUdskrift(int UdskriftId)
{
    edSide->clear();
    edSide->setFocus();
    FOptaget = true;
    cmbZoom->setCurrentIndex(0);
    FOptaget = false;
    Preview->SetZoomMode(TQ27frxPreview::TZoomMode::Default, 1.0);
    if (UdskriftId == -1) {
        OpdaterTilstand();
        return;
    }
    const TTimeglas timeglas;
    const std::unique_ptr<TKOVObjectList, TVisListeFrigiver> liste(HentUdskrift(UdskriftId));
    if (!liste) {
        OpdaterTilstand();
        return;
    }
    QStringList linier;
    for (int i = 0; i < liste->Count(); ++i) {
        const auto *del = static_cast<const TUdskriftStateCO *>(liste->Objects(i));
        TUdskriftUdpakning::DelILinier(PakUdskriftUd(del->linier()), linier);
    }
    FAktuelId = UdskriftId;
    Render(linier, 0, 1, false);
}

TKOVObjectList *TfrmVisUdskrift::HentUdskrift(int UdskriftId)
{
    try {
        return MedGenforsoeg([&] { return UdskrifterFacade()->listUdskrift(UdskriftId); });
    } catch (const EKOVSaveException &E) {
        VisFejl(fmErrorPanel, KaldetsFejl(E));
    } catch (const Exception &E) {
        VisFejltekst(E.Message());
    }
    return nullptr;
}

QString TfrmVisUdskrift::PakUdskriftUd(const QByteArray &Zip)
{
    try {
        return TUdskriftUdpakning::PakUdskriftUd(Zip);
    } catch (const Exception &E) {
        VisFejltekst(E.Message());
    }
    return {};
}

void TfrmVisUdskrift::Render(const QStringList &Linier, int FontSizeStep, int WidthMode, bool DrawFrames)
{
    const int id = FAktuelId;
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
        FRapport->Clear();
        Preview->Refresh();
        VisFejltekst(QStringLiteral("Kan ikke vise udskriften. Årsag: ") + E.Message());
    }
    OpdaterTilstand();
}

void TfrmVisUdskrift::VisFejltekst(const QString &Tekst)
{
    const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), 0, Tekst));
    fmErrorPanel->VisFejlOgPanel(fejl.get(), TfmErrorPanel::tyFejl, false);
}

void TfrmVisUdskrift::OpdaterTilstand()
{
    const bool sider = FRapport->PageCount() > 0;
    for (QAction *a : {mniFind, mniZoom, mniUdskriv, mniGemSomPdf})
        a->setEnabled(sider);
    for (QWidget *w :
        {static_cast<QWidget *>(btFind), static_cast<QWidget *>(cmbZoom), static_cast<QWidget *>(btnUdskriv)})
        w->setEnabled(sider);
    Udskriftsmetadata1->setEnabled(FRenderer != nullptr);
    const bool oversigt = bool(VisOversigtValg());
    mniUdskrifteroversigt->setEnabled(oversigt);
    btnOversigt->setEnabled(oversigt);
    lbSideAf->setText(QStringLiteral("af %1").arg(FRapport->PageCount()));
    if (TfrmMainForm *hoved = Hovedvindue(); hoved && hoved->AktueltModul() == this)
        hoved->AktiverUdskriv(sider);
}

void TfrmVisUdskrift::btFindClick()
{
    fmErrorPanel->RydFejl();
    const int side = edSide->text().toInt();
    if (side == 0) {
        if (edTekst->text().trimmed().isEmpty()) {
            VisFejl(fmErrorPanel, SoegTekstTom);
            edTekst->setFocus();
            return;
        }
        Preview->Find(edTekst->text().trimmed());
        return;
    }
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
            return true;
        }
        if (!tast->text().isEmpty() || tast->key() == Qt::Key_Backspace || tast->key() == Qt::Key_Delete) {
            fmErrorPanel->RydFejl();
            (side ? edTekst : edSide)->clear();
        }
    } else if (Event->type() == QEvent::FocusOut) {
        if (side && !edSide->text().isEmpty() && edSide->text().toInt() > FRapport->PageCount()) {
            VisFejl(fmErrorPanel, SideFindesIkke);
            QMetaObject::invokeMethod(edSide, qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
        } else if (!side) {
            fmErrorPanel->RydFejl();
        }
    }
    return TfrmQ27::eventFilter(Watched, Event);
}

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
        behandlet = true;
    } else if (!(vandret && felt) && !(pil && fokus == cmbZoom) && fokus != Preview) {
        behandlet = Preview->KeyDown(tast, Event->modifiers());
    }
    return TfrmQ27::FormKeyDown(Sender, Event) || behandlet;
}

void TfrmVisUdskrift::cmbZoomChange()
{
    if (FOptaget || cmbZoom->currentIndex() < 0)
        return;
    Preview->SetZoomName(cmbZoom->currentText());
}

std::unique_ptr<TReport> TfrmVisUdskrift::UdskriftsRapport() const
{
    if (!FRenderer || FRapport->PageCount() == 0)
        return nullptr;
    auto rapport = std::make_unique<TReport>();
    FRenderer->BuildPages(*rapport, true);
    rapport->Name = QStringLiteral("Q27 - Udskrift");
    return rapport->PageCount() > 0 ? std::move(rapport) : nullptr;
}

void TfrmVisUdskrift::mniUdskrivsideClick()
{
    const std::unique_ptr<TReport> rapport = UdskriftsRapport();
    if (!rapport)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(rapport->Name);
    const TPrinterValg &valg = VisPrinterValg();
    bool ok = false;
    if (valg) {
        ok = valg(this, printer);
    } else {
        QPrintDialog dialog(&printer, this);
        ok = dialog.exec() == QDialog::Accepted;
    }
    if (ok && !ReportOutput::Print(*rapport, printer))
        VisFejltekst(QStringLiteral("Udskriften kunne ikke sendes til printeren."));
}

void TfrmVisUdskrift::mniGemSomPdfClick()
{
    const std::unique_ptr<TReport> rapport = UdskriftsRapport();
    if (!rapport)
        return;
    const TFilValg &valg = VisFilValg();
    QString fil = valg ? valg(this)
                       : QFileDialog::getSaveFileName(
                           this, QStringLiteral("Gem som PDF"), QString(), QStringLiteral("PDF-filer (*.pdf)"));
    if (fil.isEmpty())
        return;
    if (!fil.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        fil += QStringLiteral(".pdf");
    QString fejl;
    if (!ReportOutput::WritePdf(*rapport, fil, &fejl))
        VisFejltekst(QStringLiteral("Filen %1 kan ikke skrives. Årsag: %2").arg(fil, fejl));
}

void TfrmVisUdskrift::mniUdskrifteroversigtClick()
{
    const TOversigtValg &valg = VisOversigtValg();
    if (!valg)
        return;
    const int id = valg(this, FAktuelId);
    FAktuelId = id;
    VisUdskrift(id);
}

void TfrmVisUdskrift::mniViskontokortClick()
{
    const TSystemKlasse *system = SystemKlasse();
    auto *periode = CreateNew<TPeriodeStateCO>();
    const auto frigivPeriode = qScopeGuard([periode] { TKOVForretningsKlasse::Free(periode); });
    periode->fraDato()->SetAsInteger(system ? system->opgaveValgFradato() : 0);
    periode->tilDato()->SetAsInteger(system ? system->opgaveValgTildato() : 0);
    auto *konto = CreateNew<TKontoStateCO>();
    const auto frigivKonto = qScopeGuard([konto] { TKOVForretningsKlasse::Free(konto); });
    TfrmKontokort::VisKontokort(this, nullptr, false, konto, periode, -1, -1, true);
}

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
    skrift->setCurrentIndex(2);
    auto *bredde = new QComboBox(top);
    bredde->setObjectName(QStringLiteral("cmbBredde"));
    bredde->addItems(VisBreddemaader());
    bredde->setCurrentIndex(1);
    auto *topLayout = new QHBoxLayout(top);
    for (QWidget *w : {static_cast<QWidget *>(vis), static_cast<QWidget *>(rammer), static_cast<QWidget *>(skrift),
             static_cast<QWidget *>(bredde)})
        topLayout->addWidget(w);
    topLayout->addStretch();
    QPlainTextEdit *memo = VisLinieMemo(&dialog);
    memo->setObjectName(QStringLiteral("memLinier"));
    memo->setPlainText(TLinieBrowserUdskrift::BuildSample().join(u'\n'));
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(top);
    layout->addWidget(memo, 1);
    connect(vis, &QPushButton::clicked, &dialog, &QDialog::accept);
    if (dialog.exec() != QDialog::Accepted)
        return;
    Render(memo->toPlainText().split(u'\n'), skrift->currentIndex() - 2, bredde->currentIndex(), rammer->isChecked());
}

void TfrmVisUdskrift::Udskriftsmetadata1Click()
{
    if (!FRenderer)
        return;
    auto *vindue = new QWidget(this, Qt::Window);
    vindue->setObjectName(QStringLiteral("frmUdskriftsmetadata"));
    vindue->setAttribute(Qt::WA_DeleteOnClose);
    vindue->setGeometry(30, 30, 800, 600);
    vindue->setWindowTitle(
        QStringLiteral("Udskriftsmetadata for aktuel udskrift (udskriftID: %1)").arg(FRenderer->PrintoutId));
    QPlainTextEdit *memo = VisLinieMemo(vindue);
    memo->setObjectName(QStringLiteral("memMetadata"));
    memo->setReadOnly(true);
    memo->setPlainText(FRenderer->Lines.isEmpty() ? QStringLiteral("Ingen udskrift...") : FRenderer->Lines.join(u'\n'));
    auto *layout = new QVBoxLayout(vindue);
    layout->addWidget(memo);
    vindue->show();
}

bool TfrmVisUdskrift::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return Error && VisFejlIPanel(fmErrorPanel, Error, Control);
}
