/*
 * Builds a module window around one document frame, with a button row above it and a menu that is
 * merged into the main window. The buttons trigger the menu actions, so both routes run the same
 * handler. The shown document's id is kept in FId, which is "-1" until one is chosen. It is set
 * either by AabnDokument from outside or by the overview dialog, and both then load the document
 * through the frame. Errors from the window and its menu commands end up in the frame's own error
 * panel.
 */
#include "modules/udskrifter/forms/FVisUdskriftDialogue.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/generel/dk_kov_q27_generel_co.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/udskrifter/controlclasses/UdskriftsController.h"
#include "modules/udskrifter/forms/UdskriftVindueKommandoer.h"
#include "modules/udskrifter/forms/frameVisUdskriftDialogue.h"

using namespace Q27Layout;

namespace {

// The overview opens by itself with every window but the first of a run.
bool gOprettetFoer = false;

} // namespace

TfrmVisUdskriftDialogue::TfrmVisUdskriftDialogue(QWidget *Owner)
    : TfrmQ27(Owner)
{
    setObjectName(QStringLiteral("frmVisUdskriftDialogue"));
    setProperty("HelpContext", HelpContext);
    // Must come before the connects below, which need the menu actions to exist.
    OpretMenuer();

    panVaerktoej = new QWidget(this);
    panVaerktoej->setObjectName(QStringLiteral("panVaerktoej"));
    // Makes one button with its shortcut text centred beneath it. The button pointer is taken by
    // reference so that Build can fill in the member, which is null until then.
    const auto knap = [](QPushButton *&Knap, const char *Navn, const QString &Caption, const char *Genvej) {
        return Column({Control(Knap, Navn).Caption(Caption).NoAutoDefault(),
                          Label(QString::fromLatin1(Genvej)).Align(Qt::AlignHCenter)})
            .Margins(0);
    };
    Build(panVaerktoej,
        Row({knap(btnOversigt, "btnOversigt", QStringLiteral("Udskrifter-oversigt..."), "Alt+F+O"),
                knap(btnKonto, "btnKonto", QStringLiteral("Kontoplan..."), "Alt+F+K"),
                knap(btnProduktionsgrene, "btnProduktionsgrene", QStringLiteral("Produktionsgrene..."), "Alt+F+P"),
                knap(btnNotater, "btnNotater", QStringLiteral("Notater oversigt..."), "Alt+F+N"),
                knap(btnKontrolleroversigt, "btnKontrolleroversigt", QStringLiteral("Kontroller oversigt..."),
                    "Alt+F+T"),
                Stretch()})
            .Margins(0));
    fmVisUdskriftDialogue = new TfmVisUdskriftDialogue(this);
    Build(this, Column({Widget(panVaerktoej), Widget(fmVisUdskriftDialogue).Stretch(1)}));
    setMinimumSize(760, 500);

    connect(btnOversigt, &QPushButton::clicked, mniUdskrifteroversigt, &QAction::trigger);
    connect(btnKonto, &QPushButton::clicked, mniKonto, &QAction::trigger);
    connect(btnProduktionsgrene, &QPushButton::clicked, mniProduktionsgrene, &QAction::trigger);
    connect(btnNotater, &QPushButton::clicked, mniNotater, &QAction::trigger);
    connect(btnKontrolleroversigt, &QPushButton::clicked, mniKontrolleroversigt, &QAction::trigger);

    // Without a main window the menu is not merged and the title stays the plain caption.
    QString caption = QStringLiteral("Vis udskrift");
    if (TfrmMainForm *hoved = Hovedvindue()) {
        hoved->FletMenu(mmMain, QStringLiteral("Hjælp til Vis udskrift"));
        hoved->TilfoejOpgavePeriode(caption);
    }
    setWindowTitle(caption);
    // The zero timer holds the overview back until control returns to the event loop, so
    // AabnDokument can first store its id and load its document. The first window of a run finds
    // the flag false and opens no overview; the second finds it true. The timer is tied to this
    // window and lapses if the window is destroyed first.
    if (gOprettetFoer)
        QTimer::singleShot(0, this, [this] { mniUdskrifteroversigtClick(); });
    gOprettetFoer = true;
    UpdateControlStates();
}

TfrmVisUdskriftDialogue::~TfrmVisUdskriftDialogue() = default;

void TfrmVisUdskriftDialogue::OpretMenuer()
{
    mmMain = new QMenuBar(this);
    mmMain->setObjectName(QStringLiteral("mmMain"));
    // Stays hidden here, as its menus are shown through the main window.
    mmMain->setVisible(false);
    QMenu *menu = TilfoejGruppeMenu(mmMain, "mniMenu", QStringLiteral("&Menu"), 0);
    mniUdskrifteroversigt = Handling(this, "mniUdskrifteroversigt")
                                .Caption(QStringLiteral("Udskrifter-&oversigt..."))
                                .Shortcut(Qt::CTRL | Qt::Key_O)
                                .Menu(menu)
                                .Kald([this] { mniUdskrifteroversigtClick(); });
    QMenu *vis = TilfoejGruppeMenu(mmMain, "mniVis", QStringLiteral("&Vis"), 2);
    // The error panel is fetched through a lambda at the time of use, because the frame is created
    // only after this method has run.
    UdskriftVindueKommandoer::OpretVisPunkter(
        this, vis, [this] { return fmVisUdskriftDialogue->fmErrorPanel; }, QString(), FVisPunkter);
}

// A non-null result means only that the window opened; the outcome of loading the document is not
// reported. A module of another type gives null through the cast.
TfrmVisUdskriftDialogue *TfrmVisUdskriftDialogue::AabnDokument(const QString &Id)
{
    TfrmMainForm *hoved = Hovedvindue();
    auto *vindue = hoved
        ? qobject_cast<TfrmVisUdskriftDialogue *>(hoved->AabnModul(FormClass<TfrmVisUdskriftDialogue>(), false, false))
        : nullptr;
    if (vindue) {
        vindue->FId = Id;
        vindue->fmVisUdskriftDialogue->AabnDokument(Id, nullptr);
    }
    return vindue;
}

void TfrmVisUdskriftDialogue::mniUdskrifteroversigtClick()
{
    // The dialog gets FId itself and may change it, so the old value is kept for comparison. Going
    // from "12" to "15" loads "15"; choosing "12" again or ending with "-1" leaves the frame as it
    // is.
    const QString foer = FId;
    TUdskriftsController::VisOversigtDialogue(this, FId);
    // A document chosen there is shown here.
    if (FId != foer && FId != QLatin1String("-1"))
        fmVisUdskriftDialogue->AabnDokument(FId, nullptr);
}

void TfrmVisUdskriftDialogue::UpdateControlStates()
{
    TfrmQ27::UpdateControlStates();
    UdskriftVindueKommandoer::AktiverVisPunkter(FVisPunkter);
    // Printing is switched off in the main window only while this is its current module, so that
    // an update here does not disturb another module's print state.
    if (TfrmMainForm *hoved = Hovedvindue(); hoved && hoved->AktueltModul() == this)
        hoved->AktiverUdskriv(false);
}

bool TfrmVisUdskriftDialogue::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmVisUdskriftDialogue->fmErrorPanel, Error, Control);
}

void TfrmVisUdskriftDialogue::closeEvent(QCloseEvent *Event)
{
    // The frame does its closing work before the base class handles the event.
    fmVisUdskriftDialogue->OnClose();
    TfrmQ27::closeEvent(Event);
}
