/*
 * Runs a window that keeps user access rights, where the embedded frame frameBrugere does the
 * editing and the form adds menu, tool bar, quick search and error panel around it. A tool bar
 * button triggers a menu action, which in turn triggers the matching action in the frame, and
 * enabled states flow back the same way in UpdateControlStates. The two search fields either move
 * the grid or ask the server for the access rights to a property. Errors from the form and the
 * frame share one panel, and closing waits for the frame's consent.
 */
#include "modules/hovedmodul/forms/kreds/FLegalisering.h"

#include <memory>

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>

#include "controls/FormUtil.h"
#include "controls/Q27ControlBar.h"
#include "controls/Q27Grid.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27NumEdit.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/hovedmodul/forms/kreds/FKredsoplysninger.h"
#include "modules/hovedmodul/forms/kreds/frameBrugere.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/sikkerhed/businessclasses/BrugerStateCO.h"
#include "modules/sikkerhed/businessclasses/SikkerhedFacadeCO.h"

using namespace Q27Layout;

namespace {

// A check box or radio button that shows a state the user cannot change.
void KunVisning(QAbstractButton *Knap)
{
    // Mouse clicks pass through and the keyboard cannot focus the button, so only code changes it.
    // Unlike a disabled button it keeps its normal look.
    Knap->setAttribute(Qt::WA_TransparentForMouseEvents);
    Knap->setFocusPolicy(Qt::NoFocus);
}

} // namespace

// The order matters: the menu actions must exist before the tool bar buttons connect to them, and
// Build must have made the controls before they are configured, filled or connected.
TfrmLegalisering::TfrmLegalisering(QWidget *Owner)
    : TfrmQ27(Owner)
{
    setObjectName(QStringLiteral("frmLegalisering"));
    setProperty("HelpContext", HelpContext);
    SetTilladManglendePeriode(true);
    OpretMenuer();

    tbLegalisering = new QToolBar(this);
    tbLegalisering->setObjectName(QStringLiteral("tbLegalisering"));
    const auto knap = [this](QToolButton *&Knap, const char *Navn, const char *Caption, QAction *Punkt) {
        Knap = new QToolButton(tbLegalisering);
        Knap->setObjectName(QString::fromLatin1(Navn));
        Knap->setText(Utf8Tekst(Caption));
        Knap->setToolButtonStyle(Qt::ToolButtonTextOnly);
        tbLegalisering->addWidget(Knap);
        // The button has no logic of its own. QAction::trigger does nothing on a disabled action
        // and flips a checkable one, so sbInaktive works as a toggle through its menu item.
        connect(Knap, &QToolButton::clicked, Punkt, &QAction::trigger);
    };
    knap(sbNy, "sbNy", "Ny", mniNyBruger);
    knap(sbInaktive, "sbInaktive", "Inaktive / fejlramte brugere", mniInaktiveBrugere);
    knap(sbSlet, "sbSlet", "Slet", mniSletBruger);
    knap(sbBrugertyper, "sbBrugertyper", "Brugertyper...", mniBrugertyper);
    knap(sbAdgang, "sbAdgang", "Adgang til ejendom...", mniAdgangTilEjendom);
    cbarGaaTil = new TQ27ControlBar(this);
    cbarGaaTil->setObjectName(QStringLiteral("cbarGaaTil"));

    Build(this,
        Column({
                   Widget(tbLegalisering),
                   Widget(cbarGaaTil)
                       .Layout(Row(
                           {Label(Utf8Tekst("Gå til:")),
                               Field(Utf8Tekst("&Person-ID:"), Q27_CONTROL(edPersonID).MinimumWidth(70)),
                               Field(Utf8Tekst("Eje&ndom-nr:"), Q27_CONTROL(edEjendomNr).MinimumWidth(60)), Spacing(24),
                               Label(Utf8Tekst("Service tilladt fra:")), Q27_CONTROL(cbServiceTarvik).Caption("Tarvik"),
                               Q27_CONTROL(cbServiceTolka).Caption("TOLKA INNOVATION P/S"), Spacing(24),
                               Label(Utf8Tekst("Niveau:")), Q27_CONTROL(rbTarvik).Caption("Tarvik"),
                               Q27_CONTROL(rbTolka).Caption("TOLKA INNOVATION P/S"),
                               Q27_CONTROL(rbKreds).Caption("Kreds"), Stretch()})
                                   .Margins(4)),
                   Q27_CONTROL(frameBrugere).Stretch(1),
                   Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
               })
            .Margins(0));
    edPersonID->setMaxLength(6);
    edEjendomNr->SetKOVCifre(5);
    // The casts give the list one element type; check boxes and radio buttons share only the base
    // class.
    for (QAbstractButton *knap : {static_cast<QAbstractButton *>(cbServiceTarvik),
             static_cast<QAbstractButton *>(cbServiceTolka), static_cast<QAbstractButton *>(rbTarvik),
             static_cast<QAbstractButton *>(rbTolka), static_cast<QAbstractButton *>(rbKreds)})
        KunVisning(knap);
    // Radio buttons with the same parent are exclusive by default. With that off, each one simply
    // mirrors its own test of the user level below, and a level that matches none leaves all three
    // blank.
    rbTarvik->setAutoExclusive(false);
    rbTolka->setAutoExclusive(false);
    rbKreds->setAutoExclusive(false);
    fmErrorPanel->SkjulPanel();

    // The form's menu carries the short-cuts; the same keys on the frame's items would make them
    // ambiguous while the grid has the focus.
    for (QAction *punkt : frameBrugere->findChildren<QAction *>())
        punkt->setShortcut(QKeySequence());

    if (TfrmMainForm *hoved = Hovedvindue())
        hoved->FletMenu(mmLegalisering, Utf8Tekst("Hjælp til Legalisering"));
    fmErrorPanel->RydFejl();
    // From here the frame has the same panel as the form, so there is one place for messages.
    frameBrugere->SaetFejlPanel(fmErrorPanel);

    TSystemKlasse *system = SystemKlasse();
    const int niveau = system->aktuelBrugertype();
    rbTarvik->setChecked(niveau == kTarvik);
    rbTolka->setChecked(niveau == kTolka);
    rbKreds->setChecked(niveau == kKredsAdministrator || niveau == kDistriktsniveau);
    // Both start as false so that the check boxes have a defined value, unticked, if the server
    // call fails before it fills them. The failure is shown in the panel and the window still
    // opens.
    bool serviceTarvik = false;
    bool serviceTolka = false;
    KaldOgVisFejl(fmErrorPanel,
        [&] { MedGenforsoeg([&] { system->sikkerhedFacade()->getServiceTilladelser(serviceTarvik, serviceTolka); }); });
    cbServiceTarvik->setChecked(serviceTarvik);
    cbServiceTolka->setChecked(serviceTolka);
    // "&Kreds-ID..." belongs to the national levels only.
    mniKredsID->setVisible(niveau == kTarvik || niveau == kTolka);
    // QAction::isVisible returns the action's own flag, not whether its menu is on screen, so it
    // can be read here before the window is shown.
    mniKredsID->setEnabled(mniKredsID->isVisible());

    QString caption = QStringLiteral("Legalisering");
    if (TfrmMainForm *hoved = Hovedvindue())
        hoved->TilfoejOpgavePeriode(caption);
    setWindowTitle(caption);

    // textEdited fires for typing only, not for setText, so the change to upper case in
    // PersonIDSkrevet does not call the handler again.
    connect(edPersonID, &QLineEdit::textEdited, this, [this](const QString &Tekst) { PersonIDSkrevet(Tekst); });
    connect(edEjendomNr, &QLineEdit::textChanged, this, [this] {
        FEjendomHusket = edEjendomNr->GetKOVValue() != edEjendomNr->NullValue() && edEjendomNr->GetKOVValue() > 0;
    });
    // editingFinished comes on Enter and again when focus leaves the field. FEjendomHusket, set by
    // a change to a number above 0, lets only the first of them search.
    connect(edEjendomNr, &QLineEdit::editingFinished, this, [this] { EjendomNrForladt(); });
    UpdateControlStates();
    SaetGenindlaesning([this] { frameBrugere->Genlaes(); });
}

TfrmLegalisering::~TfrmLegalisering() = default;

void TfrmLegalisering::OpretMenuer()
{
    mmLegalisering = new QMenuBar(this);
    mmLegalisering->setObjectName(QStringLiteral("mmLegalisering"));
    // The bar is never shown in this window; the constructor hands its menus to the main window.
    mmLegalisering->hide();
    QMenu *rediger = TilfoejGruppeMenu(mmLegalisering, "mniRediger", "&Redigér", 1);
    // The handler reads frameBrugere when it is chosen, not now, which is why the menus can be
    // made before Build creates the frame. The other forwarding items work alike.
    mniNyBruger = Handling(this, "mniNyBruger")
                      .Caption(Utf8Tekst("&Ny bruger"))
                      .Shortcut(Qt::CTRL | Qt::Key_Y)
                      .Menu(rediger)
                      .Kald([this] { frameBrugere->pmiNyBruger->trigger(); });
    mniSletBruger = Handling(this, "mniSletBruger")
                        .Caption(Utf8Tekst("&Slet bruger"))
                        .Shortcut(Qt::CTRL | Qt::Key_Delete)
                        .Menu(rediger)
                        .Kald([this] { frameBrugere->pmiSletBruger->trigger(); });
    mniFortrydRettelser = Handling(this, "mniFortrydRettelser")
                              .Caption(Utf8Tekst("&Fortryd rettelser"))
                              .Shortcut(Qt::CTRL | Qt::Key_Z)
                              .Menu(rediger)
                              .Kald([this] { frameBrugere->pmiFortrydRettelser->trigger(); });
    QMenu *vis = TilfoejGruppeMenu(mmLegalisering, "mniVis", "&Vis", 2);
    mniInaktiveBrugere
        = Handling(this, "mniInaktiveBrugere").Caption(Utf8Tekst("Inaktive / fejlramte brugere")).Menu(vis);
    mniInaktiveBrugere->setCheckable(true);
    mniVaerktoejslinie = Handling(this, "mniVaerktoejslinie")
                             .Caption(Utf8Tekst("&Værktøjslinie"))
                             .Menu(vis)
                             .Checkable(true)
                             .Skift([this](bool Vis) { tbLegalisering->setVisible(Vis); });
    QMenu *funktioner = TilfoejGruppeMenu(mmLegalisering, "mniFunktioner", "&Funktioner", 3);
    mniKredsID = Handling(this, "mniKredsID").Dialog().Caption(Utf8Tekst("&Kreds-ID...")).Menu(funktioner).Kald([] {
        TfrmKredsoplysninger::VisKredsoplysninger();
    });
    mniBrugertyper
        = Handling(this, "mniBrugertyper").Caption(Utf8Tekst("&Brugertyper...")).Menu(funktioner).Kald([this] {
              frameBrugere->pmiBrugertyper->trigger();
          });
    mniAdgangTilEjendom = Handling(this, "mniAdgangTilEjendom")
                              .Caption(Utf8Tekst("&Adgang til ejendom..."))
                              .Shortcut(Qt::CTRL | Qt::Key_O)
                              .Menu(funktioner)
                              .Kald([this] { frameBrugere->pmiAdgangTilEjendomme->trigger(); });

    // The frame may decline the switch. QAction has already flipped its tick by then, so the tick
    // is put back to what the frame really shows. setChecked does not emit triggered, so this
    // cannot loop.
    connect(mniInaktiveBrugere, &QAction::triggered, this, [this](bool Vis) {
        const bool skiftet = frameBrugere->VisInaktiveBrugere(Vis);
        mniInaktiveBrugere->setChecked(skiftet ? Vis : frameBrugere->InaktiveVises());
    });
}

void TfrmLegalisering::showEvent(QShowEvent *Event)
{
    TfrmQ27::showEvent(Event);
    if (TfrmMainForm *hoved = Hovedvindue())
        hoved->AktiverMenuer(true);
}

void TfrmLegalisering::UpdateControlStates()
{
    TfrmQ27::UpdateControlStates();
    // Guards against a call that comes before the menus and the frame are built.
    if (!frameBrugere || !mniNyBruger)
        return;
    // Each menu item is paired with the frame action it forwards to; the frame decides what is
    // allowed.
    const std::pair<QAction *, QAction *> par[] = {
        {mniNyBruger, frameBrugere->pmiNyBruger},
        {mniSletBruger, frameBrugere->pmiSletBruger},
        {mniFortrydRettelser, frameBrugere->pmiFortrydRettelser},
        {mniBrugertyper, frameBrugere->pmiBrugertyper},
        {mniAdgangTilEjendom, frameBrugere->pmiAdgangTilEjendomme},
    };
    for (const auto &[punkt, ramme] : par)
        punkt->setEnabled(ramme->isEnabled());
    // The buttons copy the menu items, so this must follow the loop above.
    sbNy->setEnabled(mniNyBruger->isEnabled());
    sbSlet->setEnabled(mniSletBruger->isEnabled());
    sbBrugertyper->setEnabled(mniBrugertyper->isEnabled());
    sbAdgang->setEnabled(mniAdgangTilEjendom->isEnabled());
}

bool TfrmLegalisering::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}

bool TfrmLegalisering::FormCloseQuery()
{
    // A false answer from the frame keeps the window open.
    return frameBrugere->GemAktuelLinie();
}

void TfrmLegalisering::closeEvent(QCloseEvent *Event)
{
    if (!FormCloseQuery()) {
        Event->ignore();
        return;
    }
    TfrmQ27::closeEvent(Event);
}

void TfrmLegalisering::PersonIDSkrevet(const QString &Tekst)
{
    const QString soeg = Tekst.toUpper();
    if (soeg != Tekst) {
        // setText moves the cursor to the end. Typing x between A and B gives "AxB" with the
        // cursor at 2; without the restore it would land at 3 and the next letter would go in the
        // wrong place.
        const int position = edPersonID->cursorPosition();
        edPersonID->setText(soeg);
        edPersonID->setCursorPosition(position);
    }
    // Every ID starts with an empty text, so without this return clearing the field would jump to
    // the first user.
    if (soeg.isEmpty())
        return;
    TQ27Grid *grid = frameBrugere->grBrugere;
    TKOVObjectList *liste = grid->GetObjectList();
    for (int i = 0; i < liste->Count(); ++i) {
        const auto *bruger = dynamic_cast<TBrugerStateCO *>(liste->Objects(i));
        if (bruger && bruger->brugerID().startsWith(soeg, Qt::CaseInsensitive)) {
            // The first match in list order wins. The grid moves only if the current row can be
            // left, and list index 3 under one fixed row is grid row 4. If the row cannot be left,
            // the search still ends here.
            if (grid->UpdateCurrentRow())
                grid->GotoCell(grid->Col(), grid->FixedRows() + i);
            return;
        }
    }
}

void TfrmLegalisering::EjendomNrForladt()
{
    if (!FEjendomHusket)
        return;
    // Cleared before the search, so leaving the field again with the same number does nothing
    // until it is edited.
    FEjendomHusket = false;
    fmErrorPanel->RydFejl();
    const int nummer = int(edEjendomNr->GetKOVValue());
    bool husk = true;
    // The frame gets the first try; the server is asked only if it does not find the property
    // itself.
    if (frameBrugere->GaaTilEjendom(nummer, husk))
        return;
    TKOVObjectList *liste = nullptr;
    if (!KaldOgVisFejl(fmErrorPanel, [&] {
            const TTimeglas timeglas;
            liste = MedGenforsoeg(
                [&] { return SystemKlasse()->sikkerhedFacade()->listLegaliseringer(QString(), nummer); });
        }))
        return;
    // A null result becomes an empty list, so the code below needs no null check. The pointer
    // frees the list itself, while its objects are released separately at the end.
    const std::unique_ptr<TKOVObjectList> legaliseringer(liste ? liste : new TKOVObjectList);
    if (legaliseringer->IsEmpty()) {
        const std::unique_ptr<TKOVError> fejl(
            TKOVError::CreateFmt(QString(), TfmBrugere::IngenLegaliseringerFejl, QString(), {QString::number(nummer)}));
        fmErrorPanel->VisFejlOgPanel(fejl.get(), TfmErrorPanel::tyFejl, true);
    } else {
        // The list is only lent: its objects are released and the list freed as soon as this
        // method ends.
        frameBrugere->AabnAdgangTilEjendomme(nummer, legaliseringer.get());
        // The field is emptied only after a hit. When nothing is found the number stays, ready to
        // be corrected.
        edEjendomNr->clear();
    }
    // Must run while the list still exists, and it covers both branches above.
    ReleaseListObjects(legaliseringer.get());
}
