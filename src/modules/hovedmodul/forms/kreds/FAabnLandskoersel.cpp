/*
 * Loads the national run definitions once, when the dialog is constructed, and keeps them in
 * FKoersler. Showing the dialog, choosing a radio button or clicking a sortable title then
 * rebuilds the grid from that list through Filtrer, without asking the server again. pocMain
 * follows the grid's current row, and ValgtKoersel reads the choice from it. After mrOk,
 * VaelgLandskoersel takes a reference to the chosen run before the dialog, and the list with it,
 * is destroyed.
 */
#include "modules/hovedmodul/forms/kreds/FAabnLandskoersel.h"

#include <algorithm>
#include <memory>

#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>

#include "controls/FormUtil.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/supplerendeoplysninger/dk_kov_q27_supplerendeoplysninger_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningerFacadeCO.h"

using namespace Q27Layout;

namespace {

const TQ27Kolonne kAabnKoerselKolonner[] = {
    {"Kørselsdato", "", "koerselsdato", tyDate, 90},
    {"RefNr.", "", "refNr", tyInteger, 70, 8, 8, 0, taRightJustify},
    {"År fra", "", "aarFra", tyInteger, 55, 4, 4, 0, taRightJustify},
    {"År til", "", "aarTil", tyInteger, 55, 4, 4, 0, taRightJustify},
    {"Anvendt", "", "anvendt", tyBoolean, 60},
};

TLandslogStateCO *AabnKoersel(TKOVForretningsKlasse *Obj)
{
    // The cast is unchecked and relies on FKoersler and the controller holding TLandslogStateCO
    // objects. Null stays null, which is how ValgtKoersel says that nothing is chosen.
    return static_cast<TLandslogStateCO *>(Obj);
}

} // namespace

TfrmAabnLandskoersel::TfrmAabnLandskoersel(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmAabnLandskoersel"));
    setWindowTitle(Utf8Tekst("Overfør Landskørsel"));
    setProperty("HelpContext", HelpContext);

    Build(this,
        Column({
            Row({Q27_CONTROL(rbAnvendte).Caption("Anvendte"), Q27_CONTROL(rbIkkeAnvendte).Caption("Ikke anvendte"),
                Q27_CONTROL(rbAlle).Caption("Alle"), Stretch()}),
            Q27_CONTROL(grKoersler).MinimumSize(380, 240).Stretch(1),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Stretch(), Q27_CONTROL(pbOverfoer).Caption(Utf8Tekst("Ov&erfør")), Q27_CONTROL(pbLuk).Caption("L&uk"),
                Q27_CONTROL(pbHjaelp).Caption(Utf8Tekst("&Hjælp"))}),
        }),
        {Q27_CONTROLLER(pocMain).Class<TLandslogStateCO>()});
    auto *knapper = new QButtonGroup(this);
    for (QRadioButton *knap : {rbAnvendte, rbIkkeAnvendte, rbAlle}) {
        knapper->addButton(knap);
        connect(knap, &QRadioButton::clicked, this, [this] { Filtrer(); });
    }
    // setChecked emits no clicked signal, so Filtrer does not run here, before the runs are
    // loaded.
    rbAlle->setChecked(true);
    fmErrorPanel->SkjulPanel();

    TQ27Grid *grid = grKoersler;
    TilfoejKolonner(grid, kAabnKoerselKolonner);
    grid->Loaded();
    grid->BrugSkaermensSkrift();
    grid->SetKOVLookupObjectController(pocMain);
    grid->SetOptions(grid->Options() | goRowSelect);
    grid->SetKOVEditable(false);
    grid->SetKOVTitleSort(true);
    // Titles other than these two leave the order as it is. The names must match the property
    // names in kAabnKoerselKolonner.
    grid->SetOnKOVCustomTitleSort([this](TObjectColumn *Kolonne, TSortOrder) {
        if (Kolonne
            && (Kolonne->PropertyName == QLatin1String("refNr")
                || Kolonne->PropertyName == QLatin1String("koerselsdato")))
            SorterEfter(Kolonne->PropertyName == QLatin1String("refNr"));
    });
    grid->SetOnDblClick([this](QObject *) {
        if (ValgtKoersel())
            done(Q27ModalResult::mrOk);
    });

    pbOverfoer->setDefault(true);
    connect(pbOverfoer, &QPushButton::clicked, this, [this] {
        if (ValgtKoersel())
            done(Q27ModalResult::mrOk);
    });
    connect(pbLuk, &QPushButton::clicked, this, [this] { reject(); });
    connect(pbHjaelp, &QPushButton::clicked, this, [this] { SystemKlasse()->ShowFormHelp(this); });
    // Loading comes last because a failure is reported in fmErrorPanel, which must exist and must
    // already have been hidden above, or the message would vanish again.
    Indlaes();
}

TfrmAabnLandskoersel::~TfrmAabnLandskoersel()
{
    // Controller and grid let go of the runs before the list is freed: the child widgets outlive
    // this body and would otherwise point at released objects.
    pocMain->SetObject(nullptr);
    grKoersler->SetKOVLookupObjectController(nullptr);
    grKoersler->ClearList();
    FreeAndNilObjectList(FKoersler);
}

int TfrmAabnLandskoersel::VaelgLandskoersel(QWidget *Owner, TLandslogStateCO *&Valgt)
{
    Valgt = nullptr;
    const std::unique_ptr<TfrmAabnLandskoersel> dialog(TfrmQ27Dialog::Create<TfrmAabnLandskoersel>(Owner));
    const int svar = dialog->exec();
    if (svar == Q27ModalResult::mrOk) {
        Valgt = dialog->ValgtKoersel();
        // The dialog's destructor releases its list, so the caller's reference has to be taken
        // while the dialog still exists.
        if (Valgt)
            Valgt->IncRefCount();
    }
    return svar;
}

void TfrmAabnLandskoersel::Indlaes()
{
    TMultiError *fejl = nullptr;
    TKOVObjectList *linier = nullptr;
    try {
        const TTimeglas timeglas;
        MedGenforsoeg([&] {
            // The block can run more than once, so it starts by releasing what an earlier attempt
            // may have left in the out-parameters.
            FreeAndNilObjectList(FKoersler);
            FreeAndNilObjectList(linier);
            delete std::exchange(fejl, nullptr);
            SystemKlasse()->supplerendeOplysningerFacade()->hentLandslog(nullptr, 0, fejl, FKoersler, linier);
        });
    } catch (const std::exception &E) {
        fmErrorPanel->VisFejlOgPanel(
            std::unique_ptr<TKOVError>(TKOVError::CreateCode(QString(), 0, QString::fromUtf8(E.what()))).get(),
            TKOVError::sevError, true);
    }
    FreeAndNilObjectList(linier);
    delete fejl;
}

void TfrmAabnLandskoersel::showEvent(QShowEvent *Event)
{
    TfrmQ27Dialog::showEvent(Event);
    Filtrer();
}

void TfrmAabnLandskoersel::SorterEfter(bool RefNr)
{
    // The list starts out descending by date. The first click gives descending order for either
    // column; after that a click reverses the direction, whichever of the two titles it hits:
    // date, refNr, date gives descending, ascending, descending.
    FFaldende = FSorteret ? !FFaldende : true;
    FSorteret = true;
    FEfterRefNr = RefNr;
    Filtrer();
}

void TfrmAabnLandskoersel::Filtrer()
{
    QList<TLandslogStateCO *> vist;
    // A null FKoersler, as a failed load can leave it, ends the loop at once and gives an empty
    // grid. With "Alle" checked neither test below applies and the run stays.
    for (int i = 0; FKoersler && i < FKoersler->Count(); ++i) {
        TLandslogStateCO *koersel = AabnKoersel(FKoersler->Objects(i));
        if ((rbAnvendte->isChecked() && !koersel->anvendt()) || (rbIkkeAnvendte->isChecked() && koersel->anvendt()))
            continue;
        vist.append(koersel);
    }
    const auto noegle = [this](const TLandslogStateCO *K) {
        const qint64 dato = K->koerselsdato()->AsInteger();
        // The other column breaks ties: in descending date order, runs 12 and 15 of the same date
        // are shown as 15, 12.
        return FEfterRefNr ? std::pair{qint64(K->refNr()), dato} : std::pair{dato, qint64(K->refNr())};
    };
    std::stable_sort(vist.begin(), vist.end(), [&](const TLandslogStateCO *A, const TLandslogStateCO *B) {
        // Descending order swaps the operands instead of negating the result, which keeps the
        // comparison strict for equal keys, as std::stable_sort demands.
        return FFaldende ? noegle(B) < noegle(A) : noegle(A) < noegle(B);
    });
    TKOVObjectList liste;
    for (TLandslogStateCO *koersel : std::as_const(vist))
        liste.Add(koersel);
    grKoersler->ShowList(&liste);
    UpdateControlStates();
}

TLandslogStateCO *TfrmAabnLandskoersel::ValgtKoersel() const
{
    return AabnKoersel(pocMain->CurrentObject());
}

void TfrmAabnLandskoersel::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    pbOverfoer->setEnabled(ValgtKoersel() != nullptr);
}

bool TfrmAabnLandskoersel::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
