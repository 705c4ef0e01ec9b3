/*
 * Shows coupled posting lines in an editable grid with their sums and reports a transfer as mrOk.
 * VisLinier builds the columns from the source grid, shows the list and works out the sums. Typed
 * values then pass through the callbacks set in ForbindGrid, where the controller recalculates the
 * line and VisSummer refreshes the totals, while menu commands that pick a code write to the
 * current line through NyVaerdi. The controller has to be set before VisLinier, or the sums stay
 * blank. The derived control form has a fixed set of columns, keeps rows uncommitted until the
 * transfer and hands out its lines with HentLinjer.
 */
#include "modules/kontokoblinger/forms/FRegKontoKobling.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QToolBar>

#include "controls/FormUtil.h"
#include "controls/Q27Colors.h"
#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Lommeregner.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27NumEdit.h"
#include "controls/Q27Panel.h"
#include "controls/Q27StandardMenuer.h"
#include "controls/Q27SystemInterface.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/forms/FKontokort.h"
#include "modules/kontokoblinger/businessclasses/KontokoblingStateCO.h"
#include "modules/kontokoblinger/forms/FKoblingDetail.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/main/Q27CorbaObject.h"

using namespace Q27Layout;

namespace {

// The cash-book grid's design indices of its two columns without a property.
constexpr int KildeBeKolonne = 5;
constexpr int KildeTekstKolonne = 7;
const QString KBelob = QStringLiteral("belob");
// The level number VisKoblingDetail expects for a property, where 0 is national and 1 district.
constexpr int kEjendomsNiveau = 2;

// A read-only sum without thousands separator.
TControl<TQ27NumEdit> KoblingSumfelt(TQ27NumEdit *&Felt, const char *Navn, int Cifre, int Decimaler)
{
    // Cifre and Decimaler are captured by value, so the lambda does not depend on this call's
    // arguments when it runs. The amounts use 9 and 2, the quantities 9 and 1.
    return Control(Felt, Navn).MinimumWidth(100).With([Cifre, Decimaler](TQ27NumEdit *F) {
        F->SetKOVCifre(Cifre);
        F->SetKOVDecimaler(Decimaler);
        F->SetKOVThousandSeparator(false);
        F->setReadOnly(true);
        F->setAlignment(Qt::AlignRight);
    });
}

// An action of the main window, run from this dialog's menu; null when the main window has none.
QAction *HovedvinduetsPunkt(const QString &Navn)
{
    // The search goes by object name, so an item here finds its counterpart only when both carry
    // the same name.
    QWidget *hoved = ApplicationMainForm();
    return hoved ? hoved->findChild<QAction *>(Navn) : nullptr;
}

} // namespace

TfrmFRegKontoKobling::TfrmFRegKontoKobling(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmFRegKontoKobling"));
    setWindowTitle(QStringLiteral("Kontokoblinger"));
    setProperty("HelpContext", HelpContext);
    setSizeGripEnabled(true);

    // Comes before Build and SetPopupMenu, which use the toolbar, the menu bar and the popup menu
    // created there.
    OpretMenuer();
    Build(this,
        Column({
                   Widget(tbMain),
                   Q27_CONTROL(panTitel).Hidden().Layout(Column({Q27_CONTROL(lbTitel).Caption("Kontokoblinger")})),
                   Q27_CONTROL(panGrid)
                       .Help(GridHelpContext)
                       .Stretch(1)
                       .Layout(Column({Q27_CONTROL(grPosteringer).MinimumSize(700, 160).Stretch(1)}).Margins(0)),
                   Q27_CONTROL(panSummer)
                       .Help(SummerHelpContext)
                       .Layout(Row({
                           Field(QString::fromUtf8("Beløb"), KoblingSumfelt(edSumBeloeb, "edSumBeloeb", 9, 2)),
                           Field(QStringLiteral("Kvantum 1"), KoblingSumfelt(edSumKv1, "edSumKv1", 9, 1)),
                           Field(QStringLiteral("Kvantum 2"), KoblingSumfelt(edSumKv2, "edSumKv2", 9, 1)),
                           Field(QStringLiteral("Ekskl. moms"), KoblingSumfelt(edEkslMoms, "edEkslMoms", 9, 2)),
                           Field(QStringLiteral("Moms"), KoblingSumfelt(edMoms, "edMoms", 9, 2)),
                           Stretch(),
                       })),
                   Row({Stretch(), Q27_CONTROL(btnOverfoer).Caption(QString::fromUtf8("Ov&erfør")).Default(),
                       Q27_CONTROL(btnLuk).Caption("L&uk").NoAutoDefault()}),
                   Q27_CONTROL(fmErrorPanel1).Help(TfmErrorPanel::PanelHelpContext),
               })
            .MenuBar(mnMain),
        {Q27_CONTROLLER(pocMain).Class<TEksternposteringStateCO>().Session(Q27_SESSION(esMain))});
    // The title panel is built hidden and stays so in this form; the derived control form shows
    // it. The size is doubled from the label's own font, so 9 points become 18.
    QFont titel = lbTitel->font();
    titel.setBold(true);
    titel.setPointSize(titel.pointSize() * 2);
    lbTitel->setFont(titel);
    lbTitel->setStyleSheet(QStringLiteral("color: white;"));
    panTitel->setStyleSheet(QStringLiteral("background-color: rgb(0, 0, 128);"));

    grPosteringer->SetPopupMenu(pmGrid);
    ForbindGrid();
    connect(btnOverfoer, &QPushButton::clicked, this, [this] { btnOverfoerClick(); });
    // Gives mrCancel, which Udfoer answers as false, so the caller does not transfer the lines.
    connect(btnLuk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    // Esc in a cell closes as "L&uk" does, as it does from the other controls; Return on the last line, where
    // the grid has no line to go on to, transfers as the default button does.
    grPosteringer->SetOnKeyDown([this](QObject *, int &Key, TShiftState Shift) {
        // Keys with Shift, Ctrl or Alt are left alone; Ctrl+Return, for one, is the calculator's
        // shortcut and must not transfer.
        if (Shift & (ssShift | ssCtrl | ssAlt))
            return;
        QPushButton *knap = nullptr;
        // With a RowCount of 4, Return leads to the transfer on row 3 and leaves knap null on the
        // rows above, where the grid handles the key itself.
        if (Key == Qt::Key_Escape)
            knap = btnLuk;
        else if ((Key == Qt::Key_Return || Key == Qt::Key_Enter)
            && grPosteringer->Row() == grPosteringer->RowCount() - 1)
            knap = btnOverfoer;
        // Clearing Key stops the grid from acting on it too. The click is queued so that this key
        // handler has returned before the row is completed and the dialog closes.
        if (knap) {
            Key = 0;
            QMetaObject::invokeMethod(knap, &QPushButton::click, Qt::QueuedConnection);
        }
    });
    SetFirstControl(grPosteringer);
}

void TfrmFRegKontoKobling::showEvent(QShowEvent *Event)
{
    TfrmQ27Dialog::showEvent(Event);
    // The sizing is done at the first show; later ones keep the width and scroll position the user
    // has.
    if (FVist)
        return;
    FVist = true;
    // Wide enough, where the screen allows, that the amount is current with the date and the account in view.
    int kolonne = -1;
    // Without an amount column there is nothing to bring into view, and the dialog keeps its built
    // size.
    if (!grPosteringer->FindColumnByProperty(KBelob, false, kolonne))
        return;
    // The width from the left edge through the amount column, fixed columns and grid lines
    // included. Columns of 20, 72, 66 and 122 with lines of 1 give 21 + 73 + 67 + 123 = 284.
    int bredde = 0;
    for (int i = 0; i <= kolonne; ++i)
        bredde += grPosteringer->ColWidths(i) + grPosteringer->GridLineWidth();
    // What the grid lacks is added to the dialog: with a viewport of 200 and a needed 284, it
    // grows by 84.
    const int mangler = bredde - grPosteringer->viewport()->width();
    if (mangler > 0) {
        int nyBredde = width() + mangler;
        // resize sets the width without the window frame, so the frame's share is taken off the
        // screen's. On 1280 available pixels with a frame of 16, the limit is 1264.
        if (const QScreen *skaerm = screen())
            nyBredde = std::min(nyBredde, skaerm->availableGeometry().width() - (frameGeometry().width() - width()));
        resize(nyBredde, height());
    }
    // As far left as keeps the amount whole in view.
    QMetaObject::invokeMethod(
        this,
        [this, kolonne, bredde] {
            // Runs from the event queue so that the viewport has its new width. Columns are
            // dropped from the left until the rest fits or the amount column is reached: with one
            // fixed column, 284 wanted and 200 in view, dropping 73 leaves 211 and dropping 67
            // leaves 144, so column 3 comes first after the fixed one.
            int venstre = grPosteringer->FixedCols();
            for (int rest = bredde; venstre < kolonne && rest > grPosteringer->viewport()->width(); ++venstre)
                rest -= grPosteringer->ColWidths(venstre) + grPosteringer->GridLineWidth();
            grPosteringer->SetLeftCol(venstre);
        },
        Qt::QueuedConnection);
}

TfrmFRegKontoKobling::~TfrmFRegKontoKobling()
{
    // The controller and the grid let go of the lines here, while both still exist; the base class
    // deletes the child controls after this body.
    pocMain->SetObject(nullptr);
    grPosteringer->ClearList();
}

void TfrmFRegKontoKobling::Registrer()
{
    // Stores a factory with which other modules can open the dialog through IKontoKoblingDialog
    // without knowing this form. Control chooses the derived form.
    RegistrerTjeneste<TKontoKoblingDialog>([](TKontoKoblingController &Controller, QWidget *Ejer, bool Control) {
        std::unique_ptr<TfrmFRegKontoKobling> dialog(Control ? TfrmQ27Dialog::Create<TfrmRegKontoKoblingControl>(Ejer)
                                                             : TfrmQ27Dialog::Create<TfrmFRegKontoKobling>(Ejer));
        // The controller is passed by address and remains the caller's, so it has to outlive the
        // dialog.
        dialog->SetKoblingController(&Controller);
        // Ownership moves to a pointer of the interface type; from here the caller decides when
        // the dialog is deleted.
        return std::unique_ptr<IKontoKoblingDialog>(dialog.release());
    });
}

void TfrmFRegKontoKobling::OpretMenuer()
{
    mnMain = new QMenuBar(this);
    mnMain->setObjectName(QStringLiteral("mnMain"));
    tbMain = new QToolBar(this);
    tbMain->setObjectName(QStringLiteral("tbMain"));
    pmGrid = new QMenu(this);
    pmGrid->setObjectName(QStringLiteral("pmGrid"));
    // The name goes on the menu's action and not on the QMenu, so a search for a QAction by name
    // finds top-level menus as well.
    const auto menu = [this](const char *Navn, const QString &Caption) {
        QMenu *m = mnMain->addMenu(Caption);
        m->menuAction()->setObjectName(QString::fromLatin1(Navn));
        return m;
    };

    QMenu *rediger = menu("mniRediger", QString::fromUtf8("&Redigér"));
    mniSlet = Handling(this, "mniSlet")
                  .Caption(QStringLiteral("&Slet"))
                  .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete))
                  .Menu(rediger)
                  .Kald([this] { mniSletClick(); });
    mniFortryd = Handling(this, "mniFortryd")
                     .Caption(QStringLiteral("&Fortryd"))
                     .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z))
                     .Menu(rediger)
                     .Kald([this] { mniFortrydClick(); });
    mniRedigerKobling = Handling(this, "mniRedigerKobling")
                            .Caption(QStringLiteral("&Rediger kobling"))
                            .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_I))
                            .Menu(rediger)
                            .Kald([this] { mniRedigerKoblingClick(); });
    QMenu *vis = menu("mniVis", QStringLiteral("&Vis"));
    mniVisKontokort = Handling(this, "mniVisKontokort")
                          .Caption(QStringLiteral("Vis &kontokort..."))
                          .Shortcut(QKeySequence(Qt::Key_F12))
                          .Menu(vis)
                          .Kald([this] { mniVisKontokortClick(); });
    mniVaerktoejslinie = Handling(this, "mniVaerktoejslinie").Caption(QString::fromUtf8("&Værktøjslinie")).Menu(vis);
    mniVaerktoejslinie->setCheckable(true);
    mniVaerktoejslinie->setChecked(true);
    QMenu *funktioner = menu("mniFunktioner", QStringLiteral("&Funktioner"));
    mniKontoplan = Handling(this, "mniKontoplan")
                       .Caption(QStringLiteral("Kontoplan..."))
                       .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_K))
                       .Menu(funktioner)
                       .Kald([this] { mniKontoplanClick(); });
    mniMoms = Handling(this, "mniMoms")
                  .Caption(QStringLiteral("&Moms"))
                  .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_M))
                  .Menu(funktioner)
                  .Kald([this] { mniMomsClick(); });
    mniSted = Handling(this, "mniSted")
                  .Caption(QStringLiteral("&Sted..."))
                  .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_S))
                  .Menu(funktioner)
                  .Kald([this] { mniStedClick(); });
    mniProduktionsgrene = Handling(this, "mniProduktionsgrene")
                              .Caption(QStringLiteral("&Produktionsgrene..."))
                              .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_G))
                              .Menu(funktioner)
                              .Kald([this] { mniProduktionsgreneClick(); });
    mniType
        = Handling(this, "mniType").Caption(QStringLiteral("&Type")).Menu(funktioner).Kald([this] { mniTypeClick(); });
    mniRegnemaskine = Handling(this, "mniRegnemaskine")
                          .Caption(QStringLiteral("Re&gnemaskine..."))
                          .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Return))
                          .Menu(funktioner)
                          .Kald([this] { mniRegnemaskineClick(); });
    QMenu *opsaetning = menu("mniOpsaetning", QString::fromUtf8("&Opsætning"));
    QMenu *hjaelp = menu("mniHjaelp", QString::fromUtf8("&Hjælp"));
    // The returned items are kept because their enablement is copied from the main window further
    // down.
    const TStandardMenuPunkter standard = StandardMenuer(this, opsaetning, hjaelp,
        {.OverspringKasseregistrering
            = {"mniOverspringKasseregistrering", QStringLiteral("Overspring &Kassergistrering...")},
            .HjaelpOmraade = {"mniHjaelpAktueltOmraade", {}, [this] { acHjaelpExecute(); }},
            .HjaelpSkaerm = {"mniHjaelpKontokoblinger", QString::fromUtf8("H&jælp til kontokoblinger")},
            .HelpContext = HelpContext});

    // The toolbar and the popup menu share the menu bar's actions, so enabling or disabling one
    // takes effect wherever it is shown.
    for (QAction *knap : {mniSlet, mniFortryd, mniRedigerKobling})
        tbMain->addAction(knap);
    // The grid's menu offers the same commands.
    for (QAction *a : {mniRedigerKobling, mniKontoplan, mniMoms, mniSted, mniProduktionsgrene, mniType})
        pmGrid->addAction(a);
    // Deleting has an action of its own here because its shortcut is Ctrl+D while mniSlet has
    // Ctrl+Delete; both run mniSletClick.
    QAction *sletGrid = pmGrid->addAction(QStringLiteral("&Slet"));
    sletGrid->setObjectName(QStringLiteral("mniSletGrid"));
    sletGrid->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    connect(sletGrid, &QAction::triggered, this, [this] { mniSletClick(); });

    // Asked once, while the dialog is built: a command whose module dialog is not registered by
    // then stays disabled for this dialog's lifetime.
    mniKontoplan->setEnabled(TModulDialoger::ErRegistreret(TModulDialog::Kontoplan));
    mniMoms->setEnabled(TModulDialoger::ErRegistreret(TModulDialog::Momssatser));
    mniSted->setEnabled(TModulDialoger::ErRegistreret(TModulDialog::Steder));
    mniProduktionsgrene->setEnabled(TModulDialoger::ErRegistreret(TModulDialog::Produktionsgrene));
    mniType->setEnabled(TModulDialoger::ErRegistreret(TModulDialog::Betalingsarter));
    // The set-up items as the main window's stood when the dialog opened.
    for (QAction *punkt : {standard.Generelt, standard.OverspringKasseregistrering, standard.OverspringFakturering}) {
        // An item without a counterpart, or without a main window at all, is disabled.
        QAction *hovedpunkt = HovedvinduetsPunkt(punkt->objectName());
        punkt->setEnabled(hovedpunkt && hovedpunkt->isEnabled());
    }

    // toggled also fires when code changes the check mark, so the toolbar follows the derived
    // form's setChecked(false) as well as the user's click.
    connect(mniVaerktoejslinie, &QAction::toggled, tbMain, &QToolBar::setVisible);
    // F1 is the menu's: the dialog's own help action would make the key ambiguous.
    acHjaelp->setShortcut(QKeySequence());
}

void TfrmFRegKontoKobling::ForbindGrid()
{
    // Supplies the two columns that have no property to read from. They are known by the design
    // indices OpretKolonner stored, so this works for copied and fixed columns alike.
    grPosteringer->SetOnKOVGetValue([this](QObject *, TKOVForretningsKlasse *Obj, int Col, QVariant &Value) {
        auto *linie = static_cast<TEksternposteringStateCO *>(Obj);
        if (Col == FTekstKolonne) {
            Value = linie->tekstFraKontoplan() ? linie->tekstKontoplan() : linie->tekstPostering();
        } else if (Col == FBeKolonne) {
            // A non-blank kodeAjour goes before the payment type. With 'A' the cell shows "A";
            // with a blank and 12 it shows "12"; with a blank and NullInt it is empty.
            if (!linie->kodeAjour().isNull() && linie->kodeAjour() != QLatin1Char(' '))
                Value = QString(linie->kodeAjour());
            else if (linie->kodeBetalingsart() == NullInt)
                Value = QString();
            else
                Value = QString::number(linie->kodeBetalingsart());
        }
    });
    grPosteringer->SetOnKOVSetValue([this](TKOVForretningsKlasse *Obj, int Col, const QVariant &Value, TKOVError *&) {
        auto *linie = static_cast<TEksternposteringStateCO *>(Obj);
        const QString tekst = Value.toString();
        if (Col == FTekstKolonne) {
            // Clearing the cell sets the flag again, so the chart of accounts' text comes back;
            // any other entry replaces it with the line's own text.
            linie->SettekstPostering(tekst);
            linie->SettekstFraKontoplan(tekst.isEmpty());
        } else if (Col == FBeKolonne) {
            SaetBetalingsart(linie, tekst);
        }
    });
    grPosteringer->SetOnKOVNewValue([this](TKOVForretningsKlasse *Obj, const QString &Kolonne, TKOVError *&) {
        auto *linie = static_cast<TEksternposteringStateCO *>(Obj);
        const bool momsen
            = Kolonne == KBelob || Kolonne == QLatin1String("kodeMoms") || Kolonne == QLatin1String("posteringsDato");
        // An error from the recalculation is shown in the panel and does not leave the callback,
        // so the sums below are still refreshed.
        if (momsen && KoblingController) {
            KaldOgVisFejl(
                fmErrorPanel1, [&] { KoblingController->GenberegnLinie(linie); }, {.Ryd = true, .KastUdenFejl = false});
        }
        // Follows the recalculation so that the totals include the line's new VAT. A changed
        // quantity needs the new sums but no recalculation.
        if (momsen || Kolonne == QLatin1String("kvantum1Postering") || Kolonne == QLatin1String("kvantum2Postering"))
            VisSummer();
    });
    grPosteringer->SetOnKOVCellColors(
        [this](TKOVForretningsKlasse *Obj, const QString &Kolonne, QColor &Baggrund, QColor &Tekst) {
            auto *linie = static_cast<TEksternposteringStateCO *>(Obj);
            // A column without a property is reported by its design index as text, so with
            // FTekstKolonne at 7 the comparison is with "7". Grey marks text taken from the chart
            // of accounts.
            if (Kolonne == QString::number(FTekstKolonne) && linie->tekstFraKontoplan())
                Tekst = kGraa;
            // The flag is set by the derived control form. A line with both an archive comment and
            // an e-invoice note turns red, since the comment is tested first.
            if (FSymbolKolonner && Kolonne == QLatin1String("kommentarSymbol")) {
                if (!linie->arkivKommentar().trimmed().isEmpty())
                    Tekst = kRoed;
                else if (!linie->eFakturaNote().trimmed().isEmpty())
                    Tekst = kGroen;
                Baggrund = kIkkeRedigerbar;
            }
        });
    grPosteringer->SetOnKOVCellFont([this](TKOVForretningsKlasse *, const QString &Kolonne, QFont &Font) {
        // Webdings turns the characters in these two columns into symbols; in the grid's ordinary
        // font they would appear as plain characters.
        if (FSymbolKolonner
            && (Kolonne == QLatin1String("bilagSymbol") || Kolonne == QLatin1String("kommentarSymbol"))) {
            Font.setFamily(QStringLiteral("Webdings"));
            Font.setPointSize(12);
        }
    });
    grPosteringer->SetOnKOVLommeregner([this](int Col, bool &Aktiver) {
        // A grid column without a column object gives an empty name, which matches none of the
        // three, so the calculator stays off.
        const TObjectColumn *kolonne = grPosteringer->GetColumnByGridCol(Col);
        const QString navn = kolonne ? kolonne->PropertyName : QString();
        Aktiver = navn == KBelob || navn == QLatin1String("kvantum1Postering")
            || navn == QLatin1String("kvantum2Postering");
    });
}

void TfrmFRegKontoKobling::OpretKolonner(TQ27Grid *KildeGrid, bool ReferenceLaast)
{
    // The old columns go first, so a repeated call does not add a second set; without a source
    // grid the result is a grid with no columns.
    TObjectListColumns *kolonner = grPosteringer->KOVColumns();
    kolonner->Clear();
    if (!KildeGrid)
        return;
    // The source's columns in the order the user sees them.
    std::vector<TObjectColumn *> vist;
    // Pointers are sorted, which leaves the source grid's own order alone. The stable sort lets
    // columns with equal positions keep the order they were collected in.
    for (int i = 0; i < KildeGrid->KOVColumns()->Count(); ++i)
        vist.push_back(KildeGrid->KOVColumns()->GetItem(i));
    std::stable_sort(vist.begin(), vist.end(),
        [](const TObjectColumn *A, const TObjectColumn *B) { return A->GridPosition < B->GridPosition; });
    for (const TObjectColumn *kilde : vist) {
        TObjectColumn *kopi = kolonner->Add();
        // Assign overwrites the copy with the source's settings, so the index Add gave it is saved
        // and put back. The source's editor is dropped, as it belongs to the other grid.
        const int designIndex = kopi->DesignIndex;
        kopi->Assign(*kilde);
        kopi->Editor = nullptr;
        kopi->DesignIndex = designIndex;
        // Tested on the source's design index, which does not change when the user moves a column,
        // while the index remembered is the copy's. If "Be", 5 in the source, becomes 3 here,
        // FBeKolonne is 3.
        if (kilde->IsUnbound() && kilde->DesignIndex == KildeBeKolonne)
            FBeKolonne = designIndex;
        else if (kilde->IsUnbound() && kilde->DesignIndex == KildeTekstKolonne)
            FTekstKolonne = designIndex;
        // A locked reference needs both settings, just as the control form's columns set both for
        // what cannot be edited.
        if (kopi->ColName == QLatin1String("Reference") && ReferenceLaast) {
            kopi->Editable = false;
            kopi->ReadOnly = true;
        }
    }
}

void TfrmFRegKontoKobling::VisLinier(TKOVObjectList *Linier, TQ27Grid *KildeGrid, bool ReferenceLaast)
{
    // The columns have to be in place before Loaded and ShowList, which work on them. The sums and
    // the start cell come last because both read the list back from the grid.
    OpretKolonner(KildeGrid, ReferenceLaast);
    grPosteringer->Loaded();
    grPosteringer->SetKOVLookupObjectController(pocMain);
    grPosteringer->SetKOVAutoCommit(true);
    grPosteringer->SetKOVMaintainEmptyLine(false);
    grPosteringer->SetKOVEditable(true);
    grPosteringer->ShowList(Linier);
    VisSummer();
    SaetStartcelle();
}

void TfrmFRegKontoKobling::SaetStartcelle()
{
    int kolonne = -1;
    grPosteringer->FindColumnByProperty(KBelob, false, kolonne);
    // Starts on the second line when there are several, else on the first. With two fixed rows,
    // three lines give row 3 and a single line gives row 2.
    const int raekke = grPosteringer->FixedRows() + (Linier()->Count() > 1 ? 1 : 0);
    // An empty list has no cell to go to, so the position is left as it is.
    if (Linier()->Count() > 0)
        grPosteringer->GotoCell(kolonne, raekke);
}

bool TfrmFRegKontoKobling::Udfoer()
{
    // Blocks until the dialog closes. True means the lines are to be transferred; closing by
    // "L&uk", Esc or the window itself gives false.
    return exec() == Q27ModalResult::mrOk;
}

TKOVObjectList *TfrmFRegKontoKobling::Linier() const
{
    // The list lives in the grid and no second pointer is kept, so this follows deletions made
    // there.
    return grPosteringer->GetObjectList();
}

TEksternposteringStateCO *TfrmFRegKontoKobling::AktuelLinie() const
{
    // Null without a current line, and also for an object of another class; the commands below
    // test for it before they write.
    return dynamic_cast<TEksternposteringStateCO *>(pocMain->CurrentObject());
}

void TfrmFRegKontoKobling::VisSummer()
{
    // BeregnSummer has to run before the getters, which return the result of that call. Without a
    // controller the fields keep what they show.
    if (!KoblingController)
        return;
    KoblingController->BeregnSummer(Linier());
    edSumBeloeb->SetKOVValue(KoblingController->SumBeloeb());
    edSumKv1->SetKOVValue(KoblingController->SumKvantum1());
    edSumKv2->SetKOVValue(KoblingController->SumKvantum2());
    edEkslMoms->SetKOVValue(KoblingController->SumEksklMoms());
    edMoms->SetKOVValue(KoblingController->SumMoms());
}

void TfrmFRegKontoKobling::btnOverfoerClick()
{
    // A row that cannot be completed keeps the dialog open, so what the user typed in the last
    // cell is either in the line or still on screen.
    if (grPosteringer->UpdateCurrentRow())
        done(Q27ModalResult::mrOk);
}

// The edit under way is rolled back before the line is removed, so the session is left with no
// change to a line that is gone. The sums are then worked out from what remains.
void TfrmFRegKontoKobling::mniSletClick()
{
    TEksternposteringStateCO *linie = AktuelLinie();
    if (!linie)
        return;
    // A coupled line is never stored, so it goes from the grid only.
    esMain->Rollback();
    grPosteringer->RemoveObject(linie);
    VisSummer();
    grPosteringer->setFocus();
}

// The editor answers the link with a reference for the caller; it is released at once because the
// result is not needed here. A controller without a current link opens nothing.
void TfrmFRegKontoKobling::mniRedigerKoblingClick()
{
    TKontokoblingStateCO *kobling = KoblingController ? KoblingController->AktuelKobling() : nullptr;
    if (!kobling)
        return;
    // The property's view of the link; the lines on show are not derived again.
    TKOVForretningsKlasse::Free(VisKoblingDetail(this, kobling, kEjendomsNiveau));
}

// Drops the cell's unfinished input and draws the row from the line again. The session is not
// rolled back, so values already written to the line stay.
void TfrmFRegKontoKobling::mniFortrydClick()
{
    grPosteringer->CancelCellEdit();
    grPosteringer->RedrawCurrentRow();
    fmErrorPanel1->RydFejl();
}

void TfrmFRegKontoKobling::mniVisKontokortClick()
{
    const TEksternposteringStateCO *linie = AktuelLinie();
    // A temporary account that serves as the starting point for the account card; the guard
    // releases it after VisKontokort has returned.
    TKontoStateCO *konto = CreateNew<TKontoStateCO>();
    const auto frigiv = qScopeGuard([konto] { konto->Free(); });
    const TQ27KontoNr *kontonummer = linie ? linie->kontonummer() : nullptr;
    // Without a line, or with an empty or zero account number, the fields stay as created and the
    // card opens without a chosen account.
    if (kontonummer && !kontonummer->IsEmpty() && kontonummer->AsInteger() > 0) {
        konto->SetkontoGrundkonto(kontonummer->GetGrundkonto());
        konto->SetkontoSpecifikation(kontonummer->GetSpecifikation());
        konto->kontonummer()->SetAsInteger(kontonummer->AsInteger());
        konto->SetkodeVirkPrivat(linie->kodeVirkprivat());
        konto->SetkodePerson(linie->kodePerson());
        konto->SetkodeSted(linie->kodeSted());
        konto->SetkodeProduktionsgren(linie->kodeProduktionsgren());
    }
    TfrmKontokort::VisKontokort(this, nullptr, false, konto, nullptr, -1, -1, true);
}

void TfrmFRegKontoKobling::SaetBetalingsart(TEksternposteringStateCO *Linie, const QString &Tekst)
{
    // The two codes exclude each other, as the display in ForbindGrid expects. "12" gives payment
    // type 12 and a blank kodeAjour; "A" gives kodeAjour 'A' and NullInt; "AB" keeps just the 'A'.
    // Empty text clears both.
    bool tal = false;
    const int art = Tekst.trimmed().toInt(&tal);
    if (tal) {
        Linie->SetkodeBetalingsart(art);
        Linie->SetkodeAjour(QLatin1Char(' '));
    } else {
        Linie->SetkodeAjour(Tekst.isEmpty() ? QChar(QLatin1Char(' ')) : Tekst.at(0));
        Linie->SetkodeBetalingsart(NullInt);
    }
}

// The common path for values picked from a menu: Saet writes to the current line, then the grid
// goes to Kolonne, or stays where it is when that is empty.
void TfrmFRegKontoKobling::NyVaerdi(const QString &Kolonne, const std::function<void(TEksternposteringStateCO *)> &Saet)
{
    TEksternposteringStateCO *linie = AktuelLinie();
    if (!linie)
        return;
    {
        // The scope closes before the grid is told, so Saet's writes are over when the row is
        // marked and drawn.
        const TKOVSessionScope indre(esMain);
        Saet(linie);
    }
    // The value did not come through a cell, so the row has to be marked by hand for the grid to
    // treat it as changed.
    grPosteringer->SetRowModified();
    if (!Kolonne.isEmpty())
        grPosteringer->GaaTilKolonne(Kolonne);
    grPosteringer->RedrawCurrentRow();
}

void TfrmFRegKontoKobling::mniTypeClick()
{
    QString kode;
    if (!AktuelLinie() || !TModulDialoger::VaelgBetalingsart(this, true, kode))
        return;
    // No column is named because "Be" has no property to find it by; the current cell stays. The
    // text is read by the same rules as a typed one.
    NyVaerdi(QString(), [this, kode](TEksternposteringStateCO *Linie) { SaetBetalingsart(Linie, kode); });
}

void TfrmFRegKontoKobling::mniKontoplanClick()
{
    if (!AktuelLinie() || !TModulDialoger::ErRegistreret(TModulDialog::Kontoplan))
        return;
    const std::unique_ptr<TQ27KontoNr> konto(TModulDialoger::Kontoplan().VaelgKontonummer(
        grPosteringer->GetKolonneTekst(QStringLiteral("kontonummer")), true));
    // Null means no account was chosen and the line is left alone. Capturing konto by reference
    // works because NyVaerdi runs the function before it returns.
    if (konto)
        NyVaerdi(QStringLiteral("kontonummer"), [&konto](TEksternposteringStateCO *Linie) {
            TQ27KontoNr kopi;
            kopi.Assign(konto.get());
            Linie->Setkontonummer(&kopi);
        });
}

void TfrmFRegKontoKobling::mniMomsClick()
{
    int kode = 0;
    // The tests stand in this order so that the picker opens only with a line to write to and a
    // registered module; a cancelled choice changes nothing.
    if (AktuelLinie() && TModulDialoger::ErRegistreret(TModulDialog::Momssatser)
        && TModulDialoger::VaelgMomsKode(this, true, 1, kode))
        NyVaerdi(QStringLiteral("kodeMoms"), [kode](TEksternposteringStateCO *Linie) { Linie->SetkodeMoms(kode); });
}

void TfrmFRegKontoKobling::mniStedClick()
{
    int kode = 0;
    bool aendret = false;
    // 'E' asks for the places at property level, the level this dialog's links are edited at too.
    if (AktuelLinie() && TModulDialoger::ErRegistreret(TModulDialog::Steder)
        && TModulDialoger::VaelgStedKode(this, nullptr, true, false, QLatin1Char('E'), kode, aendret))
        NyVaerdi(QStringLiteral("kodeSted"), [kode](TEksternposteringStateCO *Linie) { Linie->SetkodeSted(kode); });
}

void TfrmFRegKontoKobling::mniProduktionsgreneClick()
{
    if (!AktuelLinie() || !TModulDialoger::ErRegistreret(TModulDialog::Produktionsgrene))
        return;
    bool aendret = false;
    // The picker starts from the text now in the cell, read as a number of four digits.
    const int gren = TModulDialoger::VaelgProduktionsgren(
        grPosteringer->GetKolonneTalTekst(QStringLiteral("kodeProduktionsgren"), 4), QLatin1Char('E'), true, aendret);
    // A negative answer means no choice; 0 is accepted and written as a code.
    if (gren >= 0)
        NyVaerdi(QStringLiteral("kodeProduktionsgren"),
            [gren](TEksternposteringStateCO *Linie) { Linie->SetkodeProduktionsgren(gren); });
}

void TfrmFRegKontoKobling::mniRegnemaskineClick()
{
    // In a cell that allows it, by the rule set in ForbindGrid, the calculator works on that cell;
    // elsewhere it opens on its own.
    if (grPosteringer->HarFokus() && grPosteringer->LommeregnerTilladt())
        grPosteringer->VisLommeregner();
    else
        TQ27Lommeregner::VisLommeregner();
}

bool TfrmFRegKontoKobling::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel1, Error, Control);
}

TfrmRegKontoKoblingControl::TfrmRegKontoKoblingControl(QWidget *Owner)
    : TfrmFRegKontoKobling(Owner)
{
    setObjectName(QStringLiteral("frmRegKontoKoblingControl"));
    // The base constructor has already built controls and callbacks; the flag is read when a cell
    // is drawn, so setting it now still turns on the symbol columns' colours and font.
    FSymbolKolonner = true;
    tbMain->hide();
    mniVaerktoejslinie->setChecked(false);
    panTitel->show();
}

// Both arguments are ignored: the columns come from the table below, and the reference is never
// editable here.
void TfrmRegKontoKoblingControl::OpretKolonner(TQ27Grid *, bool)
{
    struct TKolonne
    {
        const char *Titel;
        const char *Undertitel;
        const char *Egenskab;
        TColumnType Type;
        int Bredde;
        int Laengde;
        int Decimaler;
        bool Redigerbar;
    };
    // Index 5 is "Be" and 7 "Tekst", as in the cash book.
    static const TKolonne kolonner[] = {
        {"Dato", "", "posteringsDato", tyDate, 72, 8, 0, false},
        {"Reference", "Id", "idfelt1", tyString, 34, 2, 0, false},
        {"-", "Nr", "idfelt2", tyInteger, 53, 5, 0, false},
        {"Bilag", "", "bilagPostering", tyInteger, 53, 5, 0, false},
        {"", "", "bilagSymbol", tyString, 20, 3, 0, false},
        {"Be", "", "", tyString, 25, 2, 0, true},
        {"Kontonr", "", "kontonummer", tyEmbedded, 66, 7, 0, true},
        {"Tekst", "", "", tyString, 220, 35, 0, true},
        {"", "", "kommentarSymbol", tyString, 18, 3, 0, false},
        {"Kvantum 2", "", "kvantum2Postering", tyDouble, 85, 10, 1, true},
        {"Kvantum 1", "", "kvantum1Postering", tyDouble, 85, 10, 1, true},
        {"Beløb", "", "belob", tyDouble, 122, 12, 2, true},
        {"M", "", "kodeMoms", tyInteger, 17, 1, 0, true},
        {"St", "", "kodeSted", tyInteger, 23, 2, 0, true},
        {"Prod", "", "kodeProduktionsgren", tyInteger, 44, 4, 0, true},
        {"V", "", "kodeVirkprivatNumerisk", tyInteger, 16, 1, 0, true},
        {"P", "", "kodePersonNumerisk", tyInteger, 16, 1, 0, true},
        {"O", "", "posteringsundertype", tyString, 28, 2, 0, false},
        {"Ajourført", "Af", "ajourfoertInitialer", tyString, 75, 6, 0, false},
        {"-", "Dato", "ajourfoertDato", tyDate, 75, 8, 0, false},
    };
    TObjectListColumns *liste = grPosteringer->KOVColumns();
    liste->Clear();
    for (const TKolonne &k : kolonner) {
        TObjectColumn *c = liste->Add();
        c->ColName = QString::fromUtf8(k.Titel);
        c->SubCaption = QString::fromUtf8(k.Undertitel);
        c->PropertyName = QString::fromLatin1(k.Egenskab);
        c->ColType = k.Type;
        c->ColWidth = k.Bredde;
        c->StringLength = k.Laengde;
        // Decimal columns get 9 digits whatever their text length: the amount has length 12 and 9
        // digits, while a whole number such as "St" has 2 of both.
        c->Digits = k.Type == tyDouble ? 9 : k.Laengde;
        c->Decimals = k.Decimaler;
        c->Editable = k.Redigerbar;
        c->ReadOnly = !k.Redigerbar;
        // The account number is an object within the line, so its column also has to name the
        // class.
        if (k.Type == tyEmbedded)
            c->EmbeddedClassName = QStringLiteral("TQ27KontoNr");
        if (k.Type == tyDouble || k.Type == tyInteger)
            c->ColAlignment = taRightJustify;
    }
    // These have to match the table's positions: a column inserted before "Be" or "Tekst" moves
    // them, and the callbacks would then read and write the wrong cells.
    FBeKolonne = 5;
    FTekstKolonne = 7;
}

void TfrmRegKontoKoblingControl::VisLinier(TKOVObjectList *Linier, TQ27Grid *KildeGrid, bool ReferenceLaast)
{
    // The base turns automatic commit on, so it has to run before the setting below is changed.
    TfrmFRegKontoKobling::VisLinier(Linier, KildeGrid, ReferenceLaast);
    // Rows are kept as typed until "Ov&erfør".
    grPosteringer->SetKOVAutoCommit(false);
}

TKOVObjectList *TfrmRegKontoKoblingControl::HentLinjer() const
{
    // The caller takes over the list and one reference for each line, so the lines can outlive the
    // dialog, whose destructor clears its own list. An empty grid gives an empty list, not null.
    auto *liste = new TKOVObjectList;
    for (int i = 0; i < Linier()->Count(); ++i) {
        TKOVForretningsKlasse *linie = Linier()->Objects(i);
        linie->IncRefCount();
        liste->Add(linie);
    }
    return liste;
}
