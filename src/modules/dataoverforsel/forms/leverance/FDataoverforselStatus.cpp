/*
 * Shows a status overview as a grid with one row per company and one coloured column per day, and
 * opens the deliveries, contact persons or delivery frequency of the chosen company.
 * IndlaesOverblik reads the filters, fetches the rows together with the day titles and dates, fits
 * the columns and then posts a request that hands the rows to the grid. Leaving a changed filter
 * field or clicking a radio button runs that path again. The form owns the row list, the company
 * list and the two heading objects, so the grid is emptied before the rows are freed. A day's
 * position in a row's codes, in its texts and in the dates is the same index, found by taking
 * FasteKolonner from the column's DesignIndex.
 */
#include "modules/dataoverforsel/forms/leverance/FDataoverforselStatus.h"
#include "modules/dataoverforsel/forms/virksomheder/FVirksomhederKontaktpersoner.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTimer>

#include "controls/Q27DateEdit.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27RadioGroup.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/dataoverforsel/co/StatusOverblikStateCO.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "kovtools/KOVRequestHandler.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselFacadeCO.h"
#include "modules/dataoverforsel/businessclasses/VirksomhedsTilladelseStateCO.h"
#include "modules/dataoverforsel/forms/leverance/FDataoverforselFrekvens.h"
#include "modules/dataoverforsel/forms/leverance/FDataoverforselLeverance.h"
#include "modules/dataoverforsel/forms/leverance/LeveranceSkaerme.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include "platform/Exception.h"
#include "platform/Kalender.h"

using namespace Q27Layout;

namespace {

// Each entry holds the object name of the coloured box, the text beside it and the status code
// that Farvelaeg colours it by. The entry with code 0 also gets an X in its box. The texts are
// read as UTF-8.
const DataoverforselStatus::TForklaring kStatusForklaringer[] = {
    {"lbKatFejlVare", "Fejl vare", 1},
    {"lbKatFejlData", "Fejl data", 2},
    {"lbKatIkkePosteret", "Ikke posteret", 3},
    {"lbKatOk", "Ok", 5},
    {"lbKatIkkeLeveret", "Ikke leveret", 6},
    {"lbKatForventet", "Forventet levering", 7},
    {"lbKatSamtykke", "Samtykke leveret", 0},
};

// Packs the date as year, month and day digits in one integer: 7 March 2024 becomes 20240000 + 300
// + 7 = 20240307. ShowValue then brings the field's text in line with the value set behind it.
void StatusSaetDato(TQ27DateEdit *Felt, const QDate &Dato)
{
    Felt->GetEmbeddedObject()->SetAsInteger(Dato.year() * 10000 + Dato.month() * 100 + Dato.day());
    Felt->ShowValue();
}

} // namespace

TStatusOverblikGrid::TStatusOverblikGrid(QWidget *Parent)
    : TQ27Grid(Parent)
{ }

// The base class chooses its colours first, so the callback only has to change the background
// where it has one of its own. Rows above FixedRows are headings and never reach the callback.
void TStatusOverblikGrid::CellColors(
    int GridCol, int ARow, TObjectColumn *Column, QColor &BackColor, QColor &FontColor, QFont &Font)
{
    TQ27Grid::CellColors(GridCol, ARow, Column, BackColor, FontColor, Font);
    if (FFarve && ARow >= FixedRows())
        FFarve(GridCol, ARow, BackColor);
}

TfrmDataoverforselStatus::TfrmDataoverforselStatus(QWidget *Owner)
    : TfrmQ27(Owner)
{
    setObjectName(QStringLiteral("frmDataoverforselStatus"));
    setWindowTitle(QString::fromUtf8("Dataoverførsel - Status"));
    setProperty("HelpContext", HelpContext);
    OpretMenu();

    using DataoverforselStatus::Knap;
    // The legend is put together by hand before Build runs, because Build's layout takes it in as
    // a finished widget. The controls that Build creates can only be used after that call.
    panLegende = new QWidget(this);
    panLegende->setObjectName(QStringLiteral("panLegende"));
    auto *legende = new QHBoxLayout(panLegende);
    legende->setContentsMargins(0, 0, 0, 0);
    legende->addWidget(new QLabel(QStringLiteral("Kategori:"), panLegende));
    for (const auto &f : kStatusForklaringer) {
        auto *boks = new QLabel(f.Kode == 0 ? QStringLiteral("X") : QString(), panLegende);
        boks->setObjectName(QString::fromLatin1(f.Navn));
        boks->setMinimumWidth(25);
        boks->setAlignment(Qt::AlignCenter);
        boks->setFrameShape(QFrame::Box);
        DataoverforselStatus::Farvelaeg(boks, f.Kode);
        legende->addWidget(boks);
        legende->addWidget(new QLabel(QString::fromUtf8(f.Tekst), panLegende));
        legende->addSpacing(10);
    }
    legende->addStretch(1);
    Build(this,
        Column({
            Row({Q27_CONTROL(lbTitel).Caption(QString::fromUtf8("Dataoverførsel Status")), Stretch(),
                Knap(Q27_CONTROL(btnNyFrekvens), "Ny leveringsfrekvens...", "Ctrl+N"),
                Knap(Q27_CONTROL(btnKontaktperson), "Kontaktperson...", "Ctrl+R"),
                Knap(Q27_CONTROL(btnLeverance), "Leverance...", "")}),
            Row({Field(QString::fromUtf8("G&å til dato"), Q27_CONTROL(dSogeDato).MinimumWidth(80)), Label("-"),
                Q27_CONTROL(dSogeDatoTil).MinimumWidth(80), Spacing(12),
                Field(QString::fromUtf8("&Gå til afgiver"), Q27_CONTROL(cbVirksomhed).MinimumWidth(220)), Spacing(12),
                Field(QString::fromUtf8("Søg faktura&nr."), Q27_CONTROL(eSogFakturanr).MinimumWidth(110)), Spacing(12),
                Q27_CONTROL(rgIndex), Q27_CONTROL(rgSorting), Stretch()}),
            Q27_CONTROL(ogMain).MinimumSize(1000, 360).Stretch(1),
            Widget(panLegende),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
        }),
        {Q27_CONTROLLER(pocMain).Class<TStatusOverblikStateCO>()});
    DataoverforselStatus::Titel(lbTitel);
    fmErrorPanel->SkjulPanel();
    DataoverforselStatus::Visning(rgIndex);
    rgSorting->SetItems({QStringLiteral("Vis H&yppighed"), QStringLiteral("Vis alfa&betisk")});
    rgSorting->SetColumns(2);
    rgSorting->SetItemIndex(0);
    cbVirksomhed->setEditable(true);
    // Both ends of the range start at today, so the first load covers a single day.
    for (TQ27DateEdit *dato : {dSogeDato, dSogeDatoTil}) {
        dato->KOVYearAttr()->SetFourDigits(false);
        StatusSaetDato(dato, Kalender::IDag());
    }

    reqHentVirksomheder = new TKOVRequestHandler(this);
    reqHentVirksomheder->setObjectName(QStringLiteral("reqHentVirksomheder"));
    reqHentVirksomheder->SetOnKOVExecute([this](QObject *) { HentVirksomheder(); });
    reqSaetGridListe = new TKOVRequestHandler(this);
    reqSaetGridListe->setObjectName(QStringLiteral("reqSaetGridListe"));
    reqSaetGridListe->SetOnKOVExecute([this](QObject *) { SaetGridListe(); });

    // The fixed columns get their values through their property names. Day columns have an empty
    // property name and are answered here from the row's texts, where the first day is index 0. A
    // row with fewer texts than there are days gives an empty value instead of reading past the
    // end.
    ogMain->SetOnKOVGetValue([](QObject *, TKOVForretningsKlasse *Obj, int Col, QVariant &Value) {
        if (const auto *r = dynamic_cast<const TStatusOverblikStateCO *>(Obj); r && Col >= FasteKolonner)
            Value = r->strings().value(Col - FasteKolonner);
    });
    // A cell keeps the background it already had when it lies in a fixed column, when its row
    // holds no overview object, or when its code has no valid colour.
    ogMain->SaetFarve([this](int GridCol, int ARow, QColor &Baggrund) {
        const TObjectColumn *kolonne = ogMain->GetColumnByGridCol(GridCol);
        const auto *r = dynamic_cast<const TStatusOverblikStateCO *>(ogMain->ObjectOfRow(ARow));
        if (!kolonne || !r || kolonne->DesignIndex < FasteKolonner)
            return;
        const QColor farve = DataoverforselStatus::Farve(r->tals().value(kolonne->DesignIndex - FasteKolonner));
        if (farve.isValid())
            Baggrund = farve;
    });
    ogMain->SetOnSelectCell([this](QObject *, int Kolonne, int Raekke, bool &) {
        FValgtKolonne = Kolonne;
        FValgtRaekke = Raekke;
        // The commands follow the chosen day once the grid has moved to it.
        QTimer::singleShot(0, this, [this] { UpdateControlStates(); });
    });
    ogMain->SetOnDblClick([this](QObject *) { DobbeltKlik(); });
    OpretKolonner({}, {});

    // The four filter fields share this form's eventFilter, which notes the text on entry and
    // compares it on leaving.
    for (QObject *felt : {static_cast<QObject *>(dSogeDato), static_cast<QObject *>(dSogeDatoTil),
             static_cast<QObject *>(eSogFakturanr), static_cast<QObject *>(cbVirksomhed)})
        felt->installEventFilter(this);
    // The clicked signal comes from the user's choice and not from setting the index in code, so
    // SetItemIndex above starts no load.
    for (TQ27RadioGroup *gruppe : {rgIndex, rgSorting}) {
        for (int i = 0; i < gruppe->ButtonCount(); ++i)
            connect(gruppe->Button(i), &QRadioButton::clicked, this, [this] { IndlaesOverblik(); });
    }
    // The buttons trigger the menu actions instead of calling the methods, so button, menu and
    // shortcut share one route. OpretMenu must therefore have run before these lines.
    connect(btnNyFrekvens, &QPushButton::clicked, mniLeveringsfrekvens, &QAction::trigger);
    connect(btnKontaktperson, &QPushButton::clicked, mniKontaktpersoner, &QAction::trigger);
    connect(btnLeverance, &QPushButton::clicked, mniLeveranceoversigt, &QAction::trigger);
    SetFirstControl(ogMain);

    if (TfrmMainForm *hoved = Hovedvindue())
        hoved->FletMenu(mainMenu, QString::fromUtf8("Hjælp til Fuldmagter"));
    // The overview is loaded before the company list is requested, so the combo box is still empty
    // and the first load is sent without a company name.
    IndlaesOverblik();
    reqHentVirksomheder->PostRequest(nullptr);
}

// The controller and the grid let go of the row objects before the lists that own them are freed.
// In the opposite order they would hold pointers to deleted rows.
TfrmDataoverforselStatus::~TfrmDataoverforselStatus()
{
    pocMain->SetObject(nullptr);
    ogMain->SetKOVLookupObjectController(nullptr);
    ogMain->ClearList();
    FreeAndNilObjectList(FRaekker);
    FreeAndNilObjectList(FVirksomheder);
    TKOVForretningsKlasse::Free(FTitler);
    TKOVForretningsKlasse::Free(FDatoer);
}

// The menu bar stays hidden in this form; the constructor merges it into the main window's menu
// when there is a main window.
void TfrmDataoverforselStatus::OpretMenu()
{
    mainMenu = new QMenuBar(this);
    mainMenu->setObjectName(QStringLiteral("mainMenu"));
    mainMenu->hide();
    QMenu *rediger = TilfoejGruppeMenu(mainMenu, "mniRediger", QString::fromUtf8("&Redigér"), 1);
    TilfoejGruppeMenu(mainMenu, "mniVis", QStringLiteral("&Vis"), 2);
    QMenu *funktioner = TilfoejGruppeMenu(mainMenu, "mniFunktioner", QStringLiteral("&Funktioner"), 3);
    mniKontaktpersoner = Handling(this, "mniKontaktpersoner")
                             .Dialog()
                             .Caption(QStringLiteral("Kontaktpersoner..."))
                             .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_R))
                             .Menu(rediger)
                             .IFormen()
                             .Kald([this] { Kontaktpersoner(); });
    mniLeveringsfrekvens = Handling(this, "mniLeveringsfrekvens")
                               .Dialog()
                               .Caption(QStringLiteral("Ny leveringsfrekvens..."))
                               .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_N))
                               .Menu(rediger)
                               .IFormen()
                               .Kald([this] { Leveringsfrekvens(); });
    mniLeveranceoversigt = Handling(this, "mniLeveranceoversigt")
                               .Dialog()
                               .Caption(QStringLiteral("Leverance..."))
                               .Menu(funktioner)
                               .IFormen()
                               .Kald([this] { VisLeverancer(); });
}

// Rebuilds the columns only when the day titles or sub-titles differ from those already there. The
// first call, with empty lists, finds no columns and so creates the fixed ones alone. A missing
// sub-title counts as "Tom" both in the comparison and in the creation; if the two differed, the
// columns would be rebuilt on each load.
void TfrmDataoverforselStatus::OpretKolonner(const QStringList &Titler, const QStringList &Undertitler)
{
    TObjectListColumns *kolonner = ogMain->KOVColumns();
    if (kolonner->Count() == FasteKolonner + Titler.size()) {
        bool ens = true;
        for (int i = 0; i < Titler.size() && ens; ++i) {
            const TObjectColumn *k = kolonner->GetItem(FasteKolonner + i);
            ens = k->ColName == Titler[i] && k->SubCaption == Undertitler.value(i, QStringLiteral("Tom"));
        }
        if (ens)
            return;
    }
    ogMain->ClearList();
    kolonner->Clear();
    const auto tilfoej = [kolonner](const QString &Titel, const QString &Undertitel, const char *Egenskab,
                             TColumnType Type, int Bredde) {
        TObjectColumn *k = kolonner->Add();
        k->ColName = Titel;
        k->SubCaption = Undertitel;
        k->PropertyName = QString::fromLatin1(Egenskab);
        k->ColType = Type;
        k->ColWidth = Bredde;
        k->Editable = false;
        k->ReadOnly = true;
    };
    // A blank sub-title keeps the second title row for the days' dates.
    tilfoej(QStringLiteral("Afgiver"), QStringLiteral(" "), "virknavn", tyString, 300);
    // The columns added ahead of the days must match FasteKolonner in number. Otherwise the
    // subtraction that turns a column into a day index would point at the wrong day for colours,
    // texts and dates.
    tilfoej(QString::fromUtf8("Spærret"), QStringLiteral(" "), "virkSuspenderet", tyBoolean, 45);
    for (int i = 0; i < Titler.size(); ++i)
        tilfoej(Titler[i], Undertitler.value(i, QStringLiteral("Tom")), "", tyString, 25);
    ogMain->Loaded();
    ogMain->BrugSkaermensSkrift();
    ogMain->SetKOVLookupObjectController(pocMain);
    ogMain->SetKOVEditable(false);
    ogMain->SetKOVMaintainEmptyLine(false);
}

void TfrmDataoverforselStatus::IndlaesOverblik()
{
    // A failed call leaves no heading objects behind.
    TKOVForretningsKlasse::Free(FTitler);
    TKOVForretningsKlasse::Free(FDatoer);
    FTitler = nullptr;
    FDatoer = nullptr;
    // The grid is emptied before its rows are freed, as it would otherwise still refer to them.
    ogMain->ClearList();
    FreeAndNilObjectList(FRaekker);
    // The typed text has to be stored before GetDate is read. An event filter runs before the
    // field handles its own loss of focus, so the field cannot be relied on to have done it by
    // then.
    for (TQ27DateEdit *dato : {dSogeDato, dSogeDatoTil})
        dato->StoreText();
    // The call fills FTitler and FDatoer besides returning the rows. If it fails, the error goes
    // to the panel and the code below carries on with empty titles, which leaves only the fixed
    // columns.
    KaldOgVisFejl(fmErrorPanel, [&] {
        const TTimeglas timeglas;
        FRaekker = MedGenforsoeg([&] {
            return DataoverforselStatus::Facade()->listStatusOverblik(rgIndex->ItemIndex(), dSogeDato->GetDate(),
                dSogeDatoTil->GetDate(), cbVirksomhed->currentText(), eSogFakturanr->text(), rgSorting->ItemIndex(),
                FTitler, FDatoer);
        });
    });
    const QStringList titler = FTitler ? FTitler->strings() : QStringList();
    QStringList undertitler = FDatoer ? FDatoer->strings() : QStringList();
    // Days without a date are filled up with "Tom": with five titles and three dates, the last two
    // columns get it.
    while (undertitler.size() < titler.size())
        undertitler.append(QStringLiteral("Tom"));
    OpretKolonner(titler, undertitler);
    // The columns must be in place before the rows are handed over. FRaekker itself is already
    // filled here, which SoegFaktura relies on when it reads the list straight after the load.
    reqSaetGridListe->PostRequest(nullptr);
}

void TfrmDataoverforselStatus::SaetGridListe()
{
    ogMain->GenindlaesListe(FRaekker);
    UpdateControlStates();
}

void TfrmDataoverforselStatus::HentVirksomheder()
{
    FreeAndNilObjectList(FVirksomheder);
    LaesOgVisFejl(fmErrorPanel, [&] { FVirksomheder = DataoverforselStatus::Facade()->listVirksomheder(); });
    // Clearing the combo box also clears what was typed in it, so the text is kept here and put
    // back at the end. The blank first entry lets the user choose no company.
    const QString tekst = cbVirksomhed->currentText();
    cbVirksomhed->clear();
    cbVirksomhed->addItem(QString());
    for (int i = 0; FVirksomheder && i < FVirksomheder->Count(); ++i) {
        if (const auto *v = dynamic_cast<const TVirksomhedsTilladelseStateCO *>(FVirksomheder->Objects(i)))
            cbVirksomhed->addItem(v->virksomhedsnavn());
    }
    cbVirksomhed->setEditText(tekst);
}

// FForrigeTekst is shared by all the watched fields, which works because only one of them has the
// focus at a time. The event is passed on to the base class in either case.
bool TfrmDataoverforselStatus::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() == QEvent::FocusIn) {
        if (auto *edit = qobject_cast<QLineEdit *>(Watched))
            FForrigeTekst = edit->text();
        else if (Watched == cbVirksomhed)
            FForrigeTekst = cbVirksomhed->currentText();
    } else if (Event->type() == QEvent::FocusOut) {
        Forlad(Watched);
    }
    return TfrmQ27::eventFilter(Watched, Event);
}

void TfrmDataoverforselStatus::Forlad(QObject *Felt)
{
    const QString tekst = Felt == cbVirksomhed ? cbVirksomhed->currentText() : qobject_cast<QLineEdit *>(Felt)->text();
    // A field left as it was entered reads nothing again.
    if (tekst == FForrigeTekst)
        return;
    // The new text is remembered at once, so losing the focus again without another change does
    // not load a second time.
    FForrigeTekst = tekst;
    if (Felt == eSogFakturanr)
        SoegFaktura();
    else
        IndlaesOverblik();
}

// Opens the deliveries directly when the invoice search points to exactly one day. The overview is
// loaded in any case; with a blank number, or a list that does not hold exactly two rows, it stops
// there.
void TfrmDataoverforselStatus::SoegFaktura()
{
    IndlaesOverblik();
    if (!FRaekker || FRaekker->Count() != 2 || eSogFakturanr->text().trimmed().isEmpty())
        return;
    // The second row is the company of the invoice; one day with a delivery is the one to open.
    const auto *raekke = dynamic_cast<const TStatusOverblikStateCO *>(FRaekker->Objects(1));
    if (!raekke)
        return;
    const QList<int> koder = raekke->tals();
    int dag = -1;
    // Finds the only day with a code other than 0. The codes 0, 0, 3, 0 give day 2, while 0, 3, 0,
    // 5 give 1 and then -2; once at -2 it stays there. No match leaves -1, so a negative result
    // covers both none and several.
    for (int i = 0; i < koder.size(); ++i) {
        if (koder[i] != 0)
            dag = dag == -1 ? i : -2;
    }
    if (dag < 0 || !FDatoer)
        return;
    TKOVDate dato;
    dato.SetAsInteger(FDatoer->tals().value(dag));
    TfrmDataoverforselLeverance::VisLeverancer(this, raekke->virkid(), rgIndex->ItemIndex(), &dato);
}

TStatusOverblikStateCO *TfrmDataoverforselStatus::AktuelRaekke() const
{
    return dynamic_cast<TStatusOverblikStateCO *>(pocMain->CurrentObject());
}

// Combines the given column with the current row. It returns 0 without a row, in a fixed column,
// or past the end of the row's codes, so 0 means there is nothing to open.
int TfrmDataoverforselStatus::Status(int Kolonne) const
{
    const TStatusOverblikStateCO *r = AktuelRaekke();
    const TObjectColumn *k = ogMain->GetColumnByGridCol(Kolonne);
    if (!r || !k || k->DesignIndex < FasteKolonner)
        return 0;
    return r->tals().value(k->DesignIndex - FasteKolonner);
}

// The dates are common to all rows, so only the column matters here. The number is in the form
// that TKOVDate::SetAsInteger takes, and 0 means no date.
int TfrmDataoverforselStatus::Dato(int Kolonne) const
{
    const TObjectColumn *k = ogMain->GetColumnByGridCol(Kolonne);
    if (!FDatoer || !k || k->DesignIndex < FasteKolonner)
        return 0;
    return FDatoer->tals().value(k->DesignIndex - FasteKolonner);
}

// Needs a row with a company id, a day column whose code is not 0 and a user type below 20.
// UpdateControlStates uses the same test to enable the command, and VisLeverancer repeats it
// before acting.
bool TfrmDataoverforselStatus::KanViseLeverancer() const
{
    const TStatusOverblikStateCO *r = AktuelRaekke();
    const int kolonne = ogMain->Col();
    return r && !r->virkid().isEmpty() && kolonne >= FasteKolonner && Status(kolonne) != 0
        && SystemKlasse()->aktuelBrugertype() < 20;
}

// Unlike KanViseLeverancer, this ignores the selected day, since contact persons and frequency
// belong to the company as a whole.
bool TfrmDataoverforselStatus::KanRetteVirksomhed() const
{
    const TStatusOverblikStateCO *r = AktuelRaekke();
    return r && !r->virkid().isEmpty() && SystemKlasse()->aktuelBrugertype() < 20;
}

// The caller must have checked KanViseLeverancer first, because the current row is used here
// without a null test. The id is held in a local variable, and the reload at the end frees the row
// objects, so no row pointer may be used after it.
void TfrmDataoverforselStatus::VisLeverancerFor(int Kolonne)
{
    TKOVDate dato;
    dato.SetAsInteger(Dato(Kolonne));
    const QString virkId = AktuelRaekke()->virkid();
    // What goes wrong on the way is shown; nothing is left unsaid.
    KaldOgVisFejl(fmErrorPanel,
        [&] { TfrmDataoverforselLeverance::VisLeverancer(this, virkId, rgIndex->ItemIndex(), &dato); }, {.Ryd = true});
    IndlaesOverblik();
}

void TfrmDataoverforselStatus::VisLeverancer()
{
    if (KanViseLeverancer())
        VisLeverancerFor(ogMain->Col());
}

// Narrower than the menu command: only codes 1 to 5 open from a double click. A day with code 6 or
// 7, not delivered or expected in the legend, can still be opened with the command.
void TfrmDataoverforselStatus::DobbeltKlik()
{
    const int kolonne = ogMain->Col();
    const int status = Status(kolonne);
    // The first day answers only "Leverance...".
    if (!KanViseLeverancer() || kolonne < FasteKolonner + 1 || status < 1 || status > 5)
        return;
    VisLeverancerFor(kolonne);
}

void TfrmDataoverforselStatus::Kontaktpersoner()
{
    if (!KanRetteVirksomhed())
        return;
    const QString virkId = AktuelRaekke()->virkid();
    TVirksomhedsTilladelseStateCO *virksomhed = nullptr;
    // The guard holds a reference to the pointer, so it frees whatever the lookup stores there
    // later, on the early return as well as after the dialog has closed.
    const auto frigiv = qScopeGuard([&virksomhed] { TKOVForretningsKlasse::Free(virksomhed); });
    if (!LaesOgVisFejl(fmErrorPanel,
            [&] { virksomhed = DataoverforselStatus::Facade()->findVirksomhedTilladelse(virkId); }, {.Ryd = true})
        || !virksomhed)
        return;
    TfrmVirksomhederKontaktpersoner::Rediger(this, virksomhed);
}

void TfrmDataoverforselStatus::Leveringsfrekvens()
{
    if (!KanRetteVirksomhed())
        return;
    const TStatusOverblikStateCO *r = AktuelRaekke();
    // Id and name are taken from the row before the dialog opens, so the call does not go back to
    // the row object while it runs.
    const QString virkId = r->virkid();
    const QString navn = r->virknavn();
    KaldOgVisFejl(
        fmErrorPanel, [&] { TfrmDataoverforselFrekvens::VisLeveringsfrekvens(this, virkId, navn); }, {.Ryd = true});
}

// Each button is set together with the action it triggers. A disabled action ignores trigger, so a
// button left enabled on its own would do nothing when clicked.
void TfrmDataoverforselStatus::UpdateControlStates()
{
    TfrmQ27::UpdateControlStates();
    const bool leverancer = KanViseLeverancer();
    mniLeveranceoversigt->setEnabled(leverancer);
    btnLeverance->setEnabled(leverancer);
    const bool ret = KanRetteVirksomhed();
    mniLeveringsfrekvens->setEnabled(ret);
    btnNyFrekvens->setEnabled(ret);
    mniKontaktpersoner->setEnabled(ret);
    btnKontaktperson->setEnabled(ret);
}
