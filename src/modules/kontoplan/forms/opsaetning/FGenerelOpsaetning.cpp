/*
 * Shows one settings object for the level held by FKriterier and writes the choices of the combos
 * back to it. Laes fetches the object and fills the combos from the table FValg; the VAT choice is
 * handled apart. A change by the user goes through ValgAendret or cmbMomsforvalgChange into the
 * object, and Gem sends the object to the facade when the level changes or the dialog is closed
 * with its button. FIFyldning separates filling from user changes: while it is true, the combos'
 * change handler does nothing.
 */
#include "modules/kontoplan/forms/opsaetning/FGenerelOpsaetning.h"

#include <memory>

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTimer>

#include "controls/FormUtil.h"
#include "controls/Q27Colors.h"
#include "controls/Q27ComboBox.h"
#include "controls/Q27GroupBox.h"
#include "controls/Q27Layout.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27RadioButton.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/opsaetning/co/GenerelOpsaetningStateCO.h"
#include "interfaces/opsaetning/dk_kov_q27_opsaetning_co.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVStdCtrls.h"
#include "modules/kontoplan/forms/opsaetning/GenerelOpsaetningSelectionController.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opsaetning/businessclasses/OpsaetningFacadeCO.h"

using namespace Q27Layout;

namespace {

const QColor kRedigerbar(0xFF, 0xFF, 0xFF);

// The order is part of the stored format: item index plus one is the stored number, so "Vis
// anvendte" is 3 here and 2 in the list for production branches.
const QStringList kVisKontoplan
    = {QStringLiteral("Vis alle"), QStringLiteral("Vis rettede"), QStringLiteral("Vis anvendte")};
const QStringList kVisProduktionsgren = {QStringLiteral("Vis alle"), QStringLiteral("Vis anvendte")};

void SaetTekstfarve(QWidget *Combo, const QColor &Farve)
{
    QPalette palette = Combo->palette();
    palette.setColor(QPalette::Text, Farve);
    Combo->setPalette(palette);
}

} // namespace

TfrmGenerelOpsaetning::TfrmGenerelOpsaetning(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
    , FKriterier(std::make_unique<TGenerelOpsaetningSelectionController>(this, [this] { Laes(); }))
{
    setObjectName(QStringLiteral("frmGenerelOpsaetning"));
    setWindowTitle(QString::fromUtf8("Generel opsætning"));
    setProperty("HelpContext", HelpContext);

    Build(this,
        Column({
            Row({Q27_CONTROL(rbKreds).Caption("&Kreds"), Q27_CONTROL(rbEjendom).Caption("Eje&ndom"), Stretch()}),
            Group(Q27_CONTROL(gbKasseregistrering), "Kasseregistrering",
                Form({
                    Field(QString::fromUtf8("Kolonne-rækkefølge"), Q27_CONTROL(cmbKolonneSekvens).MinimumWidth(280)),
                    Field("Vis kontotekst", Q27_CONTROL(cmbVisPosteringsTekst).MinimumWidth(280)),
                })),
            Group(Q27_CONTROL(gbEfterposteringer), "Efterposteringer",
                Form({Field("Momsforvalg", Q27_CONTROL(cmbMomsforvalg).MinimumWidth(280))})),
            Group(Q27_CONTROL(gbKontoplan), "Kontoplan",
                Form({Field("Vis kontoplan", Q27_CONTROL(cmbVisKontoplan).MinimumWidth(280))})),
            Group(Q27_CONTROL(gbFakturering), "Fakturering",
                Form({
                    Field(
                        QString::fromUtf8("Kolonnerækkefølge"), Q27_CONTROL(cmbKolonneraekkefoelge).MinimumWidth(280)),
                    Field("Vis kolonner", Q27_CONTROL(cmbVisKolonner).MinimumWidth(280)),
                })),
            Group(Q27_CONTROL(gbProduktionsgren), "Produktionsgren",
                Form({Field("Vis produktionsgren", Q27_CONTROL(cmbVisProduktionsgren).MinimumWidth(280))})),
            Row({Stretch(), Q27_CONTROL(pbLuk).Caption("L&uk").Default(),
                Q27_CONTROL(pbHjaelp).Caption(QString::fromUtf8("&Hjælp")).NoAutoDefault()}),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
        }),
        {Q27_CONTROLLER(pocMain).Class<TGenerelOpsaetningStateCO>().Session(Q27_SESSION(esMain))});
    fmErrorPanel->SkjulPanel();

    cmbKolonneSekvens->SetItems(
        {QStringLiteral("Registrering ud fra bilag"), QStringLiteral("Registrering ud fra kassebog")});
    cmbVisPosteringsTekst->SetItems(
        {QStringLiteral("Vis tekst i ikke-afstemte posteringer"), QStringLiteral("Vis tekst i alle posteringer")});
    cmbMomsforvalg->SetItems(
        {QStringLiteral("Anvendes IKKE til efterposteringer"), QStringLiteral("Anvendes til efterposteringer")});
    cmbVisKontoplan->SetItems(kVisKontoplan);
    cmbKolonneraekkefoelge->SetItems({QStringLiteral("Fakturering simpel"), QStringLiteral("Fakturering almindelig")});
    cmbVisKolonner->SetItems({QStringLiteral("Normal"), QStringLiteral("Udvidet"), QStringLiteral("Alle")});
    cmbVisProduktionsgren->SetItems(kVisProduktionsgren);

    // Each entry ties a combo to its property-level and district-level setting. The last number,
    // where given, is how many leading items the district may choose from: two of three for the
    // chart of accounts, one of two for the production branches. The VAT combo is absent because
    // its setting is a boolean that exists only for the district.
    FValg = {
        {cmbKolonneSekvens, "kolonneSekvensEjendom", "kolonneSekvensKreds"},
        {cmbVisPosteringsTekst, "visPosteringsTekstEjendom", "visPosteringsTekstKreds"},
        {cmbVisKontoplan, "visKontoplanEjendom", "visKontoplanKreds", 2},
        {cmbKolonneraekkefoelge, "visKolonneRaekkeFoelgeEjendom", "visKolonneRaekkeFoelgeKreds"},
        {cmbVisKolonner, "visKolonnerEjendom", "visKolonnerKreds"},
        {cmbVisProduktionsgren, "visProduktionsgrenEjendom", "visProduktionsgrenKreds", 1},
    };

    pmMain = new QMenu(this);
    pmMain->setObjectName(QStringLiteral("pmMain"));
    mniVisOvenliggende = pmMain->addAction(QStringLiteral("Vis ovenliggende"));
    mniVisOvenliggende->setObjectName(QStringLiteral("mniVisOvenliggende"));
    connect(mniVisOvenliggende, &QAction::triggered, this, [this] { mniVisOvenliggendeClick(); });

    for (TQ27ComboBox *combo : {cmbKolonneSekvens, cmbVisPosteringsTekst, cmbMomsforvalg, cmbVisKontoplan,
             cmbKolonneraekkefoelge, cmbVisKolonner, cmbVisProduktionsgren}) {
        // One handler serves all seven combos. The flag is tested first, so that filling a combo
        // is not taken for a choice, and a combo without an entry in FValg is ignored.
        combo->SetOnChange([this, combo](QObject *) {
            if (FIFyldning)
                return;
            if (combo == cmbMomsforvalg)
                cmbMomsforvalgChange();
            else if (const TValg *valg = ValgAf(combo))
                ValgAendret(*valg);
        });
        // The hint shows the district's value for one combo, so it disappears when that combo
        // loses focus or a key is pressed in it.
        combo->SetOnExit([this](QObject *) { SkjulHint(); });
        combo->SetOnKeyDown([this](QObject *, int &, Qt::KeyboardModifiers) { SkjulHint(); });
        // The combos ask for the shared menu through a signal; contextMenuEvent serves the rest of
        // the dialog.
        combo->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(combo, &QWidget::customContextMenuRequested, this,
            [this, combo](const QPoint &Pos) { pmMain->popup(combo->mapToGlobal(Pos)); });
    }
    connect(rbKreds, &QAbstractButton::clicked, this, [this] { NiveauKlik(QLatin1Char('K')); });
    connect(rbEjendom, &QAbstractButton::clicked, this, [this] { NiveauKlik(QLatin1Char('E')); });
    connect(pbLuk, &QPushButton::clicked, this, [this] { pbLukClick(); });
    connect(pbHjaelp, &QPushButton::clicked, this, [] { SystemKlasse()->ShowHelp(HelpContext); });
    SaetGenindlaesning([this] { Laes(); });
    SetFirstControl(cmbKolonneSekvens);
}

TfrmGenerelOpsaetning::~TfrmGenerelOpsaetning()
{
    // The controller lets go of the settings before they are freed.
    pocMain->SetObject(nullptr);
    TKOVForretningsKlasse::Free(FOpsaetning);
}

void TfrmGenerelOpsaetning::showEvent(QShowEvent *Event)
{
    TfrmQ27Dialog::showEvent(Event);
    if (FAabnet)
        return;
    FAabnet = true;
    QTimer::singleShot(0, this, [this] { Aabn(); });
}

void TfrmGenerelOpsaetning::Aabn()
{
    // The level buttons are set with their handlers suspended.
    const auto init = [this] {
        FKriterier->Init();
        FIFyldning = true;
    };
    // The guard lifts the suspension when the method is left, also by an exception. It is declared
    // before the opening because that is what runs init and sets the flag.
    const auto aktiver = qScopeGuard([this] { FIFyldning = false; });
    // Laes is not called here, unlike in the skip-field dialog: it is the callback given to
    // FKriterier. When the opening fails there is no district value to show, so the menu item is
    // switched off.
    if (!FKriterier->Aabn(init, rbKreds, rbEjendom, fmErrorPanel,
            {rbKreds, rbEjendom, gbKasseregistrering, gbEfterposteringer, gbKontoplan, gbFakturering,
                gbProduktionsgren}))
        mniVisOvenliggende->setEnabled(false);
}

void TfrmGenerelOpsaetning::Laes()
{
    SkjulHint();
    TGenerelOpsaetningStateCO *opsaetning = nullptr;
    const QChar niveau = FKriterier->Niveau();
    KaldOgVisFejl(fmErrorPanel,
        [&opsaetning, niveau] {
            const TTimeglas timeglas;
            opsaetning
                = MedGenforsoeg([niveau] { return SystemKlasse()->opsaetningFacade()->hentGenerelOpsaetning(niveau); });
        },
        {.Ryd = true});
    // The controller is moved to the new object before the old one is freed, so it never refers to
    // freed settings. After a failed read the new object is null, and the handlers that need one
    // return at once.
    pocMain->SetObject(opsaetning);
    TKOVForretningsKlasse::Free(FOpsaetning);
    FOpsaetning = opsaetning;
    if (!FOpsaetning)
        return;

    const bool ejendom = niveau == u'E';
    // Set before the combos are filled, because those that write back reach ValgAendret, which
    // asks for this right.
    FOpdateringsret = HarOpdateringsAdgang(niveau, false);
    {
        // Replacing the items and clearing the choice must not reach ValgAendret, which would
        // store an index from a half-filled list.
        const QScopedValueRollback<bool> suspenderet(FIFyldning, true);
        for (const TValg &valg : FValg) {
            if (valg.KredsAntal == 0)
                continue;
            // Only the two combos with a district count get here, so whatever is not the chart of
            // accounts is the production branches. For the district, mid(0, 2) leaves "Vis alle"
            // and "Vis rettede".
            const QStringList &alle = valg.Combo == cmbVisKontoplan ? kVisKontoplan : kVisProduktionsgren;
            valg.Combo->SetItems(ejendom ? alle : alle.mid(0, valg.KredsAntal));
            valg.Combo->SetItemIndex(-1);
        }
    }
    for (const TValg &valg : FValg) {
        // The column order writes back what it shows; so does the production-branch view of a property
        // without its own, which then starts on the used branches.
        const bool udenEgenProduktionsgren = valg.Combo == cmbVisProduktionsgren && ejendom
            && FOpsaetning->GetPropertyByName(QString::fromLatin1(valg.Ejendom)).toInt() == 0;
        // The flag is set to false, not merely left alone, for a combo that is to write back, so
        // this works even while Aabn has suspended the handlers. The old value returns at the end
        // of each round.
        const QScopedValueRollback<bool> suspenderet(
            FIFyldning, valg.Combo != cmbKolonneSekvens && !udenEgenProduktionsgren);
        if (udenEgenProduktionsgren) {
            // Index 1 is "Vis anvendte" and is stored as 2. The text colour is set afterwards,
            // because the refill in ValgAendret may have given it the colour of an own value.
            valg.Combo->SetItemIndex(1);
            SaetTekstfarve(valg.Combo, palette().color(QPalette::Text));
        } else {
            Fyld(valg);
        }
    }
    // Comes after the table's combos because it has no entry there and sets its own enabled state
    // and background.
    FyldMomsforvalg();

    fmErrorPanel->RydFejl();
    for (const TValg &valg : FValg)
        valg.Combo->setEnabled(FOpdateringsret);
    for (TQ27ComboBox *combo : {cmbKolonneSekvens, cmbVisPosteringsTekst, cmbVisKontoplan, cmbVisProduktionsgren})
        SaetBaggrund(combo, FOpdateringsret);
    // Only a property has a level above it that the menu item can show.
    mniVisOvenliggende->setEnabled(ejendom);
}

void TfrmGenerelOpsaetning::Fyld(const TValg &Valg)
{
    const bool ejendom = FKriterier->Niveau() == u'E';
    // Stored numbers start at 1, and 0 means not set. A property with 0 whose district has 2 shows
    // item 1 in the ordinary text colour; with its own 2 it shows the same item in the colour of
    // its own level.
    int vaerdi = FOpsaetning->GetPropertyByName(QString::fromLatin1(ejendom ? Valg.Ejendom : Valg.Kreds)).toInt();
    const bool egen = vaerdi > 0;
    if (ejendom && !egen)
        vaerdi = FOpsaetning->GetPropertyByName(QString::fromLatin1(Valg.Kreds)).toInt();
    // Worked out before the item is chosen: a combo that writes back refills itself meanwhile.
    const QColor farve = egen ? kEgetNiveau : palette().color(QPalette::Text);
    // A number beyond the items falls back to the first one: 3 in a list of two gives index 0,
    // while 2 gives index 1.
    const int index = vaerdi > 0 && vaerdi <= Valg.Combo->Items()->Count() ? vaerdi - 1 : 0;
    Valg.Combo->SetItemIndex(index);
    SaetTekstfarve(Valg.Combo, farve);
}

void TfrmGenerelOpsaetning::FyldMomsforvalg()
{
    {
        // The index is set by the program, so the change handler is held back. The district's
        // value is shown at both levels.
        const QScopedValueRollback<bool> suspenderet(FIFyldning, true);
        cmbMomsforvalg->SetItemIndex(FOpsaetning->momsanvendelseKreds() ? 1 : 0);
    }
    // A property sees the VAT choice but cannot change it; at district level the right to update
    // decides.
    const bool redigerbar = FKriterier->Niveau() != u'E' && HarOpdateringsAdgang(FKriterier->Niveau(), false);
    cmbMomsforvalg->setEnabled(redigerbar);
    SaetBaggrund(cmbMomsforvalg, redigerbar);
}

void TfrmGenerelOpsaetning::ValgAendret(const TValg &Valg)
{
    // There is no object after a failed read, though the combos can still report changes.
    if (!FOpsaetning)
        return;
    const char *egenskab = FKriterier->Niveau() == u'E' ? Valg.Ejendom : Valg.Kreds;
    // What the combos write back as they are filled is no change of a user who may not change the level.
    if (FOpdateringsret) {
        const TKOVSessionScope session(esMain);
        // The index becomes the stored number: the first item is saved as 1, which keeps 0 free
        // for "not set".
        FOpsaetning->SetPropertyByName(QString::fromLatin1(egenskab), Valg.Combo->ItemIndex() + 1);
    }
    {
        // Refilling shows the value as stored and updates its colour, or puts the old choice back
        // when nothing was written. The handler is suspended because Fyld sets the index and would
        // otherwise come back here.
        const QScopedValueRollback<bool> suspenderet(FIFyldning, true);
        Fyld(Valg);
    }
    // Once set, the flag stays set; a write-back during filling counts as a change too when the
    // user may update.
    FAendret = FAendret || FOpdateringsret;
}

void TfrmGenerelOpsaetning::cmbMomsforvalgChange()
{
    // The same limits as in FyldMomsforvalg, tested again before the district's setting is
    // written.
    if (!FOpsaetning || FKriterier->Niveau() == u'E' || !FOpdateringsret)
        return;
    {
        const TKOVSessionScope session(esMain);
        FOpsaetning->SetmomsanvendelseKreds(cmbMomsforvalg->ItemIndex() == 1);
    }
    FAendret = true;
}

bool TfrmGenerelOpsaetning::Gem()
{
    // Nothing to store counts as success, so that the callers go on with the level change or the
    // closing.
    if (!FAendret || !FOpsaetning || !FOpdateringsret)
        return true;
    TGenerelOpsaetningStateCO *opsaetning = FOpsaetning;
    // The level is read before the call, while FKriterier still holds the one the object was
    // fetched for.
    const QChar niveau = FKriterier->Niveau();
    return KaldOgVisFejl(fmErrorPanel,
        [opsaetning, niveau] {
            const TTimeglas timeglas;
            SystemKlasse()->opsaetningFacade()->gemGenerelOpsaetning(niveau, opsaetning);
        },
        {.Ryd = true});
}

void TfrmGenerelOpsaetning::NiveauKlik(QChar Niveau)
{
    // A click on the level already shown would otherwise save and read again for nothing.
    if (FIFyldning || Niveau == FKriterier->Niveau())
        return;
    // Saving comes first because SaetNiveau leads to Laes, which replaces the object and with it
    // any unsaved choice.
    if (!Gem()) {
        // The level stays: its button is checked again.
        const QScopedValueRollback<bool> suspenderet(FIFyldning, true);
        (FKriterier->Niveau() == u'K' ? rbKreds : rbEjendom)->setChecked(true);
        return;
    }
    FKriterier->SaetNiveau(Niveau);
}

void TfrmGenerelOpsaetning::pbLukClick()
{
    // The dialog stays open when the save fails, with the error in the panel.
    if (Gem())
        done(Q27ModalResult::mrOk);
}

void TfrmGenerelOpsaetning::mniVisOvenliggendeClick()
{
    if (!FOpsaetning || FKriterier->Niveau() != u'E')
        return;
    // The combo with focus decides which district value is shown. Only the column order and the
    // posting text have one here; with focus elsewhere nothing happens.
    QWidget *fokus = focusWidget();
    const char *egenskab = nullptr;
    TQ27ComboBox *combo = nullptr;
    if (fokus == cmbKolonneSekvens)
        egenskab = "kolonneSekvensKreds";
    else if (fokus == cmbVisPosteringsTekst)
        egenskab = "visPosteringsTekstKreds";
    else
        return;
    combo = static_cast<TQ27ComboBox *>(fokus);
    const int vaerdi = FOpsaetning->GetPropertyByName(QString::fromLatin1(egenskab)).toInt();
    // With a district value of 2 the second item's text is shown; 0 or a number past the last item
    // gives "Ikke defineret".
    const QString tekst = vaerdi > 0 && vaerdi <= combo->Items()->Count() ? combo->Items()->Strings(vaerdi - 1)
                                                                          : QStringLiteral("Ikke defineret");
    // The hint window is created on first use and kept for later ones, which is why SkjulHint
    // tests for it.
    if (!FHint)
        FHint = std::make_unique<TKOVHintWindow>(this);
    FHint->ShowHint(combo, 10, tekst, combo->height());
}

void TfrmGenerelOpsaetning::SkjulHint()
{
    if (FHint)
        FHint->HideHint();
}

const TfrmGenerelOpsaetning::TValg *TfrmGenerelOpsaetning::ValgAf(const QObject *Combo) const
{
    // Compares addresses and gives a pointer into FValg, so the table must not be changed while a
    // caller uses the result.
    for (const TValg &valg : FValg) {
        if (valg.Combo == Combo)
            return &valg;
    }
    return nullptr;
}

void TfrmGenerelOpsaetning::SaetBaggrund(TQ27ComboBox *Combo, bool Redigerbar)
{
    QPalette palette = Combo->palette();
    // Only the Base colour is replaced in a copy of the combo's palette, which leaves the text
    // colour set by Fyld in place.
    palette.setColor(QPalette::Base, Redigerbar ? kRedigerbar : kIkkeRedigerbar);
    Combo->setPalette(palette);
}

void TfrmGenerelOpsaetning::contextMenuEvent(QContextMenuEvent *Event)
{
    pmMain->popup(Event->globalPos());
}

bool TfrmGenerelOpsaetning::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}

bool VisGenerelOpsaetning()
{
    const std::unique_ptr<TfrmGenerelOpsaetning> dialog(
        TfrmQ27Dialog::Create<TfrmGenerelOpsaetning>(ApplicationMainForm()));
    return dialog->exec() == Q27ModalResult::mrOk;
}
