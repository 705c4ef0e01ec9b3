/*
 * Loads the caller's lines into an editable grid, runs modally and answers with one of two
 * results. The static call presets the lines, builds the dialog, hands it the list and waits. An
 * edit of one choice goes through the new-value handler, which turns the other choice round on the
 * same object. Both buttons and Esc go through Behold before the dialog ends, so the result tells
 * how the user answered and not whether the edits were kept.
 */
#include "modules/kasseregistrering/forms/FMomsEnergiBeregn.h"

#include <memory>

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Panel.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/opgoerelse/businessclasses/MomsEnergiBeregnStateCO.h"

using namespace Q27Layout;

namespace {

// These names tie the grid's columns to the handlers below: the column table, the edit permission
// and the new-value handler must use the same spelling, or a choice stops being editable or stops
// switching its counterpart.
const QString kEfterAngiv = QStringLiteral("efterAngiv");
const QString kNaestePeriode = QStringLiteral("naestePeriode");

} // namespace

TfrmMomsEnergiBeregn::TfrmMomsEnergiBeregn(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmMomsEnergiBeregn"));
    setWindowTitle(QStringLiteral(" "));
    // No border icons: the dialog is answered by its buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    Build(this,
        Column({
            Q27_CONTROL(panOverskrift)
                .Layout(Column({Q27_CONTROL(lbOverskrift1).Caption(QString::fromUtf8("Der er låst")),
                    Q27_CONTROL(lbOverskrift2)
                        .Caption(QString::fromUtf8("Vil du efterangive eller overføre differencer til næste periode?"))
                        .WordWrap()})),
            Q27_CONTROL(grMomsEnergiBeregn).MinimumSize(409, 260).Stretch(1),
            Row({Stretch(), Q27_CONTROL(btnOK).Caption("&OK").Default(),
                Q27_CONTROL(btnAnnuller).Caption("Ann&uller").NoAutoDefault()}),
        }),
        {Q27_CONTROLLER(MomsEnergiBeregnObjectController)
                .Class<TMomsEnergiBeregnStateCO>()
                .Session(Q27_SESSION(esMomsEnergiBeregn).NoValidation())});
    // The bold type is set on a copy of each label's own font, so family and size stay as the
    // style gives them.
    for (QLabel *overskrift : {lbOverskrift1, lbOverskrift2}) {
        QFont skrift = overskrift->font();
        skrift.setBold(true);
        overskrift->setFont(skrift);
    }
    setMinimumSize(429, 387);

    static const TQ27Kolonne kolonner[] = {
        {"SEnr", "", "seNr", tyNumeric, 168},
        {"Efterangiv", "", "efterAngiv", tyBoolean, 106, 10, 0, 0, taLeftJustify, true},
        {"Overfør næste periode", "", "naestePeriode", tyBoolean, 130, 10, 0, 0, taLeftJustify, true},
    };
    TilfoejKolonner(grMomsEnergiBeregn, kolonner);
    grMomsEnergiBeregn->Loaded();
    grMomsEnergiBeregn->SetKOVLookupObjectController(MomsEnergiBeregnObjectController);
    // Without auto-commit the edits gather in esMomsEnergiBeregn until Behold commits them.
    grMomsEnergiBeregn->SetKOVAutoCommit(false);
    grMomsEnergiBeregn->SetKOVEditable(true);
    // The SE number is refused here although the grid as a whole is editable.
    grMomsEnergiBeregn->SetOnKOVFieldEditAllowed([](TObject *, const QString &Egenskab, bool &Tilladt) {
        Tilladt = Egenskab == kEfterAngiv || Egenskab == kNaestePeriode;
    });
    grMomsEnergiBeregn->SetOnKOVNewValue([this](TObject *Obj, const QString &Egenskab, TKOVError *&) {
        grMomsEnergiBeregnKOVNewValue(dynamic_cast<TMomsEnergiBeregnStateCO *>(Obj), Egenskab);
    });

    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnAnnuller, &QPushButton::clicked, this, [this] { btnAnnullerClick(); });
    SetFirstControl(grMomsEnergiBeregn);
}

// The controller and the grid let go of the caller's lines here, while both still exist; the base
// class destroys the child controls after this body has run.
TfrmMomsEnergiBeregn::~TfrmMomsEnergiBeregn()
{
    MomsEnergiBeregnObjectController->SetObject(nullptr);
    grMomsEnergiBeregn->SetKOVLookupObjectController(nullptr);
    grMomsEnergiBeregn->ClearList();
}

int TfrmMomsEnergiBeregn::VisMomsEnergiBeregn(QWidget *Ejer, TKOVObjectList *Liste, bool Moms)
{
    // A null list skips the loop, and objects of another class are passed over.
    for (int i = 0; Liste && i < Liste->Count(); ++i) {
        if (auto *linie = dynamic_cast<TMomsEnergiBeregnStateCO *>(Liste->Objects(i))) {
            linie->SetefterAngiv(true);
            linie->SetnaestePeriode(false);
        }
    }
    const std::unique_ptr<TfrmMomsEnergiBeregn> dialog(TfrmQ27Dialog::Create<TfrmMomsEnergiBeregn>(Ejer));
    dialog->Vis(Liste, Moms);
    // Closing the dialog in some other way than with OK counts as a cancel, so the caller has two
    // results to handle.
    return dialog->exec() == Q27ModalResult::mrOk ? Q27ModalResult::mrOk : Q27ModalResult::mrCancel;
}

void TfrmMomsEnergiBeregn::Vis(TKOVObjectList *Liste, bool Moms)
{
    grMomsEnergiBeregn->GenindlaesListe(Liste);
    lbOverskrift1->setText(Moms ? QString::fromUtf8("Der er låst momstilsvar for SE-nummer ")
                                : QString::fromUtf8("Der er låst afgiftstilsvar for SE-nummer "));
}

// Ticking "Overfør næste periode" sets naestePeriode true and therefore efterAngiv false; removing
// the tick again sets efterAngiv true. From the preset true/false, one of the two is thus set
// after each change.
void TfrmMomsEnergiBeregn::grMomsEnergiBeregnKOVNewValue(TMomsEnergiBeregnStateCO *Linie, const QString &Egenskab)
{
    if (!Linie)
        return;
    const TKOVSessionScope session(esMomsEnergiBeregn);
    if (Egenskab == kEfterAngiv)
        Linie->SetnaestePeriode(!Linie->efterAngiv());
    else if (Egenskab == kNaestePeriode)
        Linie->SetefterAngiv(!Linie->naestePeriode());
    else
        return;
    // The counterpart lies in a cell the user did not edit, so the list is redrawn to show it.
    grMomsEnergiBeregn->RedrawList();
}

void TfrmMomsEnergiBeregn::Behold()
{
    // The cell still being edited must reach its object first; otherwise HasChanges would not
    // count it and the last choice would be missing.
    grMomsEnergiBeregn->UpdateCurrentCell();
    if (esMomsEnergiBeregn->HasChanges())
        esMomsEnergiBeregn->Commit();
}

void TfrmMomsEnergiBeregn::btnOKClick()
{
    Behold();
    done(Q27ModalResult::mrOk);
}

void TfrmMomsEnergiBeregn::btnAnnullerClick()
{
    Behold();
    done(Q27ModalResult::mrCancel);
}

bool TfrmMomsEnergiBeregn::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    // Plain Esc is taken here so that Behold runs before the dialog closes; Esc with a modifier
    // goes to the base class.
    if (Event->key() == Qt::Key_Escape && Event->modifiers() == Qt::NoModifier) {
        btnAnnullerClick();
        return true;
    }
    return TfrmQ27Dialog::FormKeyDown(Sender, Event);
}
