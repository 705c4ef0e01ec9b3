/*
 * Finds posting rules by goods text and lets the caller take one of them. A search can start from
 * the button, F5, the popup menu, Enter in the text field, or from Vaelg when it is given a text;
 * all of them end in Soeg, which reads the field, asks the facade and reloads the grid. Vaelg sets
 * the choice flag and the text, runs the dialog modally and returns the grid's current rule with a
 * reference of its own. The grid is never editable, so the dialog writes nothing back.
 */
#include "modules/dataoverforsel/forms/regler/FDataoverforselSogKontering.h"

#include <memory>

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>

#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselFacadeCO.h"
#include "modules/dataoverforsel/businessclasses/KonteringsreglStateCO.h"
#include "modules/dataoverforsel/forms/regler/ReglDialoger.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

// The virkId column must stay first, because the constructor fetches it by position 0 to give it
// the companies. The kontoTekst column is looked up by its name as the one that fills the spare
// width.
const TQ27Kolonne kSogKonteringKolonner[] = {
    {"Virksomhed", "", "virkId", tyString, 156, 40},
    {"Vare", "", "varetekst", tyString, 205, 40},
    {"Køb/  salg", "", "koebSalgTekst", tyString, 50, 6, 0, 0, taCenter},
    {"Kontonr", "", "kontonummer", tyEmbedded, 66, 7},
    {"Tekst", "", "kontoTekst", tyString, 220, 40},
    {"Sidst anvendt", "", "senestAnvendt", tyDate, 75, 10},
    {"Ajourført", "Af", "ajourInit", tyString, 60, 10},
    {"-", "Dato", "ajourdato", tyDate, 72, 10},
};

const QColor kSogKonteringGraa(0xEA, 0xEA, 0xEA);

} // namespace

TfrmDataoverforselSogKontering::TfrmDataoverforselSogKontering(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmDataoverforselSogKontering"));
    setWindowTitle(QString::fromUtf8("Dataoverførsel søg kontering"));
    setProperty("HelpContext", HelpContext);

    pmMain = new QMenu(this);
    pmMain->setObjectName(QStringLiteral("pmMain"));
    // Made before Build so that pmMain and the action are ready when the grid gets its popup menu
    // and the button is connected. The action carries F5 itself; the label "F5" under the button
    // is only text.
    mniSoeg = Handling(this, "mniSoeg")
                  .Caption(QString::fromUtf8("Søg"))
                  .Genvej(QKeySequence(Qt::Key_F5))
                  .Menu(pmMain)
                  .Kald([this] { Soeg(); });

    auto *f5 = new QLabel(QStringLiteral("F5"));
    Build(this,
        Column({
            Row({Q27_CONTROL(lbTitel).Caption(QString::fromUtf8("Dataoverførsel søg kontering")), Stretch(),
                Column({Q27_CONTROL(btnSoeg).Caption(QString::fromUtf8("Søg")).NoAutoDefault(), Widget(f5)})}),
            Row({Field(QString::fromUtf8("G&å til vare:"),
                     Q27_CONTROL(eVaretekst).MinimumWidth(260).Help(SoegHelpContext)),
                Stretch()}),
            Q27_CONTROL(gKonti).MinimumSize(938, 340).Stretch(1).Help(GridHelpContext),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Stretch(), Q27_CONTROL(btnOverfoer).Caption(QString::fromUtf8("Ov&erfør")).NoAutoDefault(),
                Q27_CONTROL(btnLuk).Caption("L&uk").NoAutoDefault(),
                Q27_CONTROL(btnHjaelp).Caption(QString::fromUtf8("&Hjælp")).NoAutoDefault()}),
        }),
        {Q27_CONTROLLER(pocMain).Class<TKonteringsreglStateCO>().Session(Q27_SESSION(esMain))});
    f5->setAlignment(Qt::AlignHCenter);
    // The title's button is no stop of the keyboard: the goods text is where the user starts.
    btnSoeg->setFocusPolicy(Qt::NoFocus);
    QFont titel = lbTitel->font();
    titel.setBold(true);
    lbTitel->setFont(titel);
    fmErrorPanel->SkjulPanel();

    TilfoejKolonner(gKonti, kSogKonteringKolonner);
    // The companies are fetched each time the dialog is constructed, and are put on the column
    // before Loaded() is called on the grid.
    ReglDialoger::TVirksomheder::HentAktive().SaetKolonne(gKonti->GetColumnByGridCol(0));
    gKonti->Loaded();
    gKonti->BrugSkaermensSkrift();
    gKonti->SetFyldKolonne(QStringLiteral("kontoTekst"));
    gKonti->SetKOVLookupObjectController(pocMain);
    gKonti->SetKOVEditable(false);
    gKonti->SetKOVMaintainEmptyLine(false);
    gKonti->SetPopupMenu(pmMain);
    gKonti->SetOnKOVCellColors(
        [](TKOVForretningsKlasse *, const QString &, QColor &Baggrund, QColor &) { Baggrund = kSogKonteringGraa; });

    // The button triggers the action instead of calling Soeg, so click, F5 and popup menu share
    // one path, and a disabled action would stop all three.
    connect(btnSoeg, &QPushButton::clicked, mniSoeg, &QAction::trigger);
    connect(eVaretekst, &QLineEdit::returnPressed, this, [this] { Soeg(); });
    connect(btnOverfoer, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrOk); });
    connect(btnLuk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    // No capture is needed: HelpContext is a static constant, and the system object is looked up
    // at the click and tested for null.
    connect(btnHjaelp, &QPushButton::clicked, this, [] {
        if (TSystemKlasse *system = SystemKlasse())
            system->ShowHelp(HelpContext);
    });
    SetFirstControl(eVaretekst);
    // The columns are the list's widths: the dialog opens wide enough for most of them.
    resize(1240, 600);
}

// The grid is cut off from pocMain before its list is cleared, while both still exist as children
// of the dialog.
TfrmDataoverforselSogKontering::~TfrmDataoverforselSogKontering()
{
    pocMain->SetObject(nullptr);
    gKonti->SetKOVLookupObjectController(nullptr);
    gKonti->ClearList();
}

TKonteringsreglStateCO *TfrmDataoverforselSogKontering::Vaelg(
    QWidget *Owner, const QString &Varetekst, bool KanOverfoere)
{
    const std::unique_ptr<TfrmDataoverforselSogKontering> dialog(
        TfrmQ27Dialog::Create<TfrmDataoverforselSogKontering>(Owner));
    dialog->FKanOverfoere = KanOverfoere;
    // The text has to be in the field before the search, since Soeg takes it from there. With an
    // empty Varetekst the dialog opens with an empty grid and waits for the user, who can still
    // search with an empty field.
    dialog->eVaretekst->setText(Varetekst);
    if (!Varetekst.isEmpty())
        dialog->Soeg();
    // KanOverfoere is tested again beside the result code, so a look-up without choice returns
    // null however the dialog was closed.
    if (dialog->exec() != Q27ModalResult::mrOk || !KanOverfoere)
        return nullptr;
    TKonteringsreglStateCO *regel = dialog->AktuelRegel();
    // The reference is taken while the dialog still holds the rule; on return the dialog is
    // deleted and its list cleared. The caller releases it. If "Ov&erfør" is pressed with no
    // current rule, the caller gets null, just as after "L&uk".
    if (regel)
        regel->IncRefCount();
    return regel;
}

TKonteringsreglStateCO *TfrmDataoverforselSogKontering::AktuelRegel() const
{
    return dynamic_cast<TKonteringsreglStateCO *>(gKonti->GetCurrentObject());
}

void TfrmDataoverforselSogKontering::Soeg()
{
    const TSystemKlasse *system = SystemKlasse();
    // With no current property the method returns quietly and the earlier result stays in the
    // grid.
    if (!system || !system->aktueltMedlem())
        return;
    const int systemNummer = system->aktueltMedlem()->systemNummer();
    const QString tekst = eVaretekst->text();
    TKOVObjectList *liste = nullptr;
    {
        const TTimeglas timeglas;
        liste = SystemKlasse()->DataoverforselFacade()->listKonteringsregler(systemNummer, tekst);
    }
    // The list is given up when the method ends, whether or not the reload throws; the grid is
    // left with the rules it needs.
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    gKonti->GenindlaesListe(liste);
}

void TfrmDataoverforselSogKontering::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    btnOverfoer->setEnabled(FKanOverfoere);
}
