/*
 * Shows the posting-rule groups in a read-only grid and hands the chosen one back to the caller.
 * Vaelg creates the dialog, Forbered fills the ISIN field, the code lists and the grid, and exec
 * runs it until a button closes it. ListGrupper is the one place where groups are read, whether at
 * the start, on a click on either radio button or after a pick with F4. The grid and AktuelGruppe
 * share pocMain, so its current object is the choice. The dialog works on its own code lists in
 * FKoder, made in the constructor and released in the destructor.
 */
#include "modules/dataoverforsel/forms/leverance/FDataoverforselKonteringsregel.h"

#include <memory>

#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

#include "controls/Q27Colors.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/dataoverforsel/co/LaanRegelGruppeStateCO.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselFacadeCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/forms/prisgrupper/FKursoversigt.h"

using namespace Q27Layout;

namespace {

const TQ27Kolonne kKonteringsregelKolonner[] = {
    {"Forrentning", "", "laanRenteId", tyString, 150, 40},
    {"Valuta", "", "laanValutaId", tyString, 80, 40},
    {"Princip", "", "laanPrincipId", tyString, 120, 40},
    {"VirkPriv", "", "laanVirkPrivId", tyString, 100, 40},
    {"Ejer", "", "laanEjerId", tyString, 100, 40},
};

} // namespace

TfrmDataoverforselKonteringsregel::TfrmDataoverforselKonteringsregel(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
    , FKoder(NyeLaanKodelister())
{
    setObjectName(QStringLiteral("frmDataoverforselKonteringsregel"));
    setWindowTitle(QString::fromUtf8("Dataoverførsel konteringsregel"));
    setProperty("HelpContext", HelpContext);
    setSizeGripEnabled(true);

    Build(this,
        Column({
            Row({Field("ISIN kode", Q27_CONTROL(edIsinKode).MinimumWidth(140)),
                Q27_CONTROL(rbAfgraens).Caption(QString::fromUtf8("&Afgræns regler via ISIN kode")),
                Q27_CONTROL(rbVisAlle).Caption("&Vis alle regler"), Stretch()}),
            Group(Q27_CONTROL(gbLaanType), QString::fromUtf8("Lånetype"),
                Column({Q27_CONTROL(gLaanType).MinimumSize(580, 220).Stretch(1)}))
                .Stretch(1),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Q27_CONTROL(btnHjaelp).Caption(QString::fromUtf8("&Hjælp")).NoAutoDefault(), Stretch(),
                Q27_CONTROL(btnLuk).Caption("L&uk").NoAutoDefault(),
                Q27_CONTROL(btnOverfoer).Caption(QString::fromUtf8("Ov&erfør")).Default()}),
        }),
        {Q27_CONTROLLER(pocMain).Class<TLaanRegelGruppeStateCO>()});
    fmErrorPanel->SkjulPanel();
    QPalette felt = edIsinKode->palette();
    felt.setColor(QPalette::Base, kOpslag);
    edIsinKode->setPalette(felt);
    // setChecked does not emit clicked, so nothing is read from the server here; the first list
    // comes from Forbered.
    rbVisAlle->setChecked(true);

    TQ27Grid *grid = gLaanType;
    TilfoejKolonner(grid, kKonteringsregelKolonner);
    FyldLaanKodeKolonner(grid, FKoder);
    grid->Loaded();
    grid->BrugSkaermensSkrift();
    grid->SetKOVLookupObjectController(pocMain);
    grid->SetKOVEditable(false);
    grid->SetKOVMaintainEmptyLine(false);
    grid->SetKOVMultipleNewObjects(false);

    // Listening to clicked, not toggled, gives one read for each click; a switch toggles both
    // buttons and would read twice.
    for (QRadioButton *knap : {rbAfgraens, rbVisAlle})
        connect(knap, &QRadioButton::clicked, this, [this] { ListGrupper(); });
    connect(btnHjaelp, &QPushButton::clicked, this, [] {
        if (TSystemKlasse *system = SystemKlasse())
            system->ShowHelp(HelpContext);
    });
    connect(btnLuk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    // Without a current group the click does nothing and the dialog stays open, so mrOk implies
    // that there was a choice.
    connect(btnOverfoer, &QPushButton::clicked, this, [this] {
        if (btnOverfoer->isEnabled() && AktuelGruppe())
            done(Q27ModalResult::mrOk);
    });
    SetFirstControl(gLaanType);
    resize(720, 420);
}

// The child widgets still exist while this body runs. The controller lets go of its object before
// the grid is unlinked and emptied, and the code lists that filled the columns go last.
TfrmDataoverforselKonteringsregel::~TfrmDataoverforselKonteringsregel()
{
    pocMain->SetObject(nullptr);
    gLaanType->SetKOVLookupObjectController(nullptr);
    gLaanType->ClearList();
    FrigivLaanKodelister(FKoder);
}

TLaanRegelGruppeStateCO *TfrmDataoverforselKonteringsregel::Vaelg(
    QWidget *Owner, bool Overfoer, QString &IsinKode, const TLaanKodelister &Koder)
{
    const std::unique_ptr<TfrmDataoverforselKonteringsregel> dialog(
        TfrmQ27Dialog::Create<TfrmDataoverforselKonteringsregel>(Owner));
    dialog->Forbered(Overfoer, IsinKode, Koder);
    if (dialog->exec() != Q27ModalResult::mrOk)
        return nullptr;
    TLaanRegelGruppeStateCO *gruppe = dialog->AktuelGruppe();
    if (!gruppe)
        return nullptr;
    IsinKode = dialog->edIsinKode->text();
    // The reference must be taken before the function returns, because the dialog is destroyed
    // then and its destructor empties the grid's list.
    gruppe->IncRefCount();
    return gruppe;
}

void TfrmDataoverforselKonteringsregel::Forbered(bool Overfoer, const QString &IsinKode, const TLaanKodelister &Koder)
{
    edIsinKode->setText(IsinKode);
    btnOverfoer->setEnabled(Overfoer);
    // The constructor filled the columns from the new lists in FKoder, so after the copy they are
    // filled again and reloaded before any group is shown.
    KopierLaanKodelister(Koder, FKoder);
    FyldLaanKodeKolonner(gLaanType, FKoder);
    gLaanType->ReloadColumns();
    ListGrupper();
}

TLaanRegelGruppeStateCO *TfrmDataoverforselKonteringsregel::AktuelGruppe() const
{
    return dynamic_cast<TLaanRegelGruppeStateCO *>(pocMain->CurrentObject());
}

void TfrmDataoverforselKonteringsregel::ListGrupper()
{
    const QString isin = rbAfgraens->isChecked() ? edIsinKode->text() : QString();
    const auto grupper = KaldOgVisFejl(fmErrorPanel,
        [&] {
            const TTimeglas timeglas;
            return MedGenforsoeg([&] { return SystemKlasse()->DataoverforselFacade()->listLaanRegelGruppe(isin); });
        },
        {.Ryd = true});
    if (!grupper)
        return;
    TKOVObjectList *liste = *grupper;
    // The guard captures the variable by reference and releases the list on leaving the function,
    // also if the grid's reload should throw.
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    gLaanType->GenindlaesListe(liste);
}

void TfrmDataoverforselKonteringsregel::VaelgPapir()
{
    QString isin;
    TFrmKursoversigt::VaelgPapir(this, edIsinKode->text(), isin);
    if (isin.isEmpty())
        return;
    edIsinKode->setText(isin);
    // Checking the button in code emits no clicked signal, hence the explicit ListGrupper. The
    // code and the button are set first because ListGrupper reads both.
    rbAfgraens->setChecked(true);
    ListGrupper();
}

bool TfrmDataoverforselKonteringsregel::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    // Only a plain F4 in the ISIN field is taken; Alt+F4, or F4 in the grid, goes on to the base
    // class.
    if (Event->key() == Qt::Key_F4 && Event->modifiers() == Qt::NoModifier && Sender == edIsinKode) {
        VaelgPapir();
        return true;
    }
    return TfrmQ27Dialog::FormKeyDown(Sender, Event);
}
