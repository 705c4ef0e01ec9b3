/*
 * Runs the modal dialog in which a user looks up a customer's orders and either picks one or has
 * orders collected into a draft. Vis creates it, Forbered hands over the draft and the customer,
 * and SaetKunde fills the order frame and looks the customer up, both at the start and after the
 * number field is left with another number. The two result buttons put an id in FResultatId before
 * they accept, and Vis passes that id on. UpdateControlStates reads FKunde, FKladde and
 * FValgTilladt, so these are set before it runs.
 */
#include "modules/fakturering/forms/FVisOrdrer.h"

#include <memory>

#include <QGroupBox>
#include <QPushButton>

#include "controls/Q27Colors.h"
#include "controls/Q27Layout.h"
#include "controls/Q27NumEdit.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27RadioButton.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/fakturering/co/OrdreStateCO.h"
#include "modules/fakturering/businessclasses/BlanketStateCO.h"
#include "modules/fakturering/businessclasses/KundeStateCO.h"
#include "modules/fakturering/controlclasses/FakturaUtilController.h"
#include "modules/fakturering/forms/frameFakturering.h"

using namespace Q27Layout;

namespace {

// Changes the Base role alone, the background of a text field, in a copy of the palette; the other
// colours stay as they were.
void FarvOrdreFelt(QWidget *Felt, const QColor &Farve)
{
    QPalette palette = Felt->palette();
    palette.setColor(QPalette::Base, Farve);
    Felt->setPalette(palette);
}

} // namespace

TfrmVisOrdrer::TfrmVisOrdrer(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmVisOrdrer"));
    setWindowTitle(QStringLiteral("Vis ordrer"));
    Build(this,
        Column({
            Group(Q27_CONTROL(gbKunde), QStringLiteral("Kunde"),
                Row({Field("Kundenr", Q27_CONTROL(neKundeNr).Help(KundeNrHelpContext).MinimumWidth(120)),
                    Field("Navn", Q27_CONTROL(edKundeNavn).MinimumWidth(260).Enabled(false)),
                    Q27_CONTROL(rbUdestaaende).Caption(QString::fromUtf8("U&destående")),
                    Q27_CONTROL(rbAlle).Caption("&Alle"), Stretch()})),
            Group(Q27_CONTROL(gbOrdrer), QStringLiteral("Kundens ordrer"),
                Column({Q27_CONTROL(fmFakturaOrdrer).MinimumSize(760, 200).Stretch(1)}))
                .Stretch(1),
            Row({Q27_CONTROL(pbHjaelp).Caption(QString::fromUtf8("&Hjælp")).NoAutoDefault(), Stretch(),
                Q27_CONTROL(btnAnnuller).Caption("Ann&uller").NoAutoDefault(),
                Q27_CONTROL(btnVisOrdre).Caption("Vis ordrer").NoAutoDefault(),
                Q27_CONTROL(btnOverfoer).Caption(QString::fromUtf8("Ov&erfør")).NoAutoDefault()}),
            Q27_CONTROL(fmErrorPanel),
        }));
    neKundeNr->SetKOVDataType(TKOVNumEdit::NT_Int64);
    neKundeNr->SetKOVCifre(12);
    neKundeNr->SetKOVDecimaler(0);
    edKundeNavn->setReadOnly(true);
    FarvOrdreFelt(neKundeNr, QColor(0xD2, 0xE1, 0xF6));
    FarvOrdreFelt(edKundeNavn, kIkkeRedigerbar);
    rbUdestaaende->setChecked(true);
    fmErrorPanel->SkjulPanel();
    // The dialog's own buttons do these two jobs, because here the choice must also record an id
    // and close the dialog.
    fmFakturaOrdrer->pmniVisOrdre->setVisible(false);
    fmFakturaOrdrer->pmniSamlOrdrer->setVisible(false);
    // Asked at the time of the edit, not now: FKunde changes with the number and FValgTilladt
    // arrives in Forbered.
    fmFakturaOrdrer->SetMaaVaelge([this] { return FKunde && FValgTilladt; });
    neKundeNr->SetOnEnter([this](QObject *) { FKundeNrVedEnter = KundeNrIFeltet(); });
    neKundeNr->SetOnExit([this](QObject *) { neKundeNrExit(); });
    // One connection serves both radio buttons: choosing rbUdestaaende unticks rbAlle, and its
    // toggled(false) brings the outstanding orders back.
    connect(rbAlle, &QRadioButton::toggled, this, [this](bool Alle) { fmFakturaOrdrer->Setalle(Alle); });
    connect(btnAnnuller, &QPushButton::clicked, this, &TfrmVisOrdrer::reject);
    connect(btnVisOrdre, &QPushButton::clicked, this, [this] { btnVisOrdreClick(); });
    connect(btnOverfoer, &QPushButton::clicked, this, [this] { btnOverfoerClick(); });
    connect(pbHjaelp, &QPushButton::clicked, this, [this] { acHjaelpExecute(); });
    SaetGenindlaesning([this] {
        FKladdeMuligvisAendret = true;
        fmFakturaOrdrer->LaesIgen();
    });
    SetFirstControl(neKundeNr);
}

TfrmVisOrdrer::~TfrmVisOrdrer()
{
    // FKladde is not freed here; it comes from the caller or from FNyKladde.
    TKOVForretningsKlasse::Free(FKunde);
}

bool TfrmVisOrdrer::Vis(
    QWidget *Owner, bool ValgTilladt, QString &Id, qint64 &KundeNr, TBlanketStateCO *Kladde, const TNyKladde &NyKladde)
{
    const std::unique_ptr<TfrmVisOrdrer> dialog(TfrmQ27Dialog::Create<TfrmVisOrdrer>(Owner));
    dialog->Forbered(ValgTilladt, KundeNr, Kladde, NyKladde);
    const bool ok = dialog->exec() == Q27ModalResult::mrOk;
    Id = dialog->FResultatId;
    // Read from the dialog and not from the Kladde passed in, since btnOverfoerClick may have put
    // a new draft in its place.
    if (!ok && dialog->FKladdeMuligvisAendret && dialog->FKladde)
        Id = dialog->FKladde->ObjectID();
    KundeNr = dialog->KundeNrIFeltet();
    return ok;
}

// The draft and FValgTilladt go in before SaetKunde, which ends by setting the buttons from them.
// Noting the number afterwards keeps a first exit from an untouched field from loading the
// customer twice.
void TfrmVisOrdrer::Forbered(bool ValgTilladt, qint64 KundeNr, TBlanketStateCO *Kladde, const TNyKladde &NyKladde)
{
    FValgTilladt = ValgTilladt;
    FNyKladde = NyKladde;
    FKladde = Kladde;
    fmFakturaOrdrer->Setkladde(Kladde);
    SaetKunde(KundeNr);
    FKundeNrVedEnter = KundeNrIFeltet();
}

qint64 TfrmVisOrdrer::KundeNrIFeltet() const
{
    // The field works in double, which holds a 12-digit number exactly (999999999999 is far below
    // 2^53). An empty, zero or negative value becomes 0, meaning no customer.
    const double nummer = neKundeNr->GetKOVValue();
    return nummer > 0 ? qint64(nummer) : 0;
}

void TfrmVisOrdrer::SaetKunde(qint64 KundeNr)
{
    // A form without a customer (its number unset) shows none: the field empty, no name, nothing looked up.
    if (KundeNr > 0)
        neKundeNr->SetKOVValue(double(KundeNr));
    else
        neKundeNr->clear();
    // SaetFejlPanel makes the frame forget its customer and its stale mark, so Setshowing fetches
    // nothing yet and SetkundeNr makes the one fetch. It also means that the same number given
    // again is read anew.
    fmFakturaOrdrer->SaetFejlPanel(fmErrorPanel);
    fmFakturaOrdrer->Setshowing(true);
    fmFakturaOrdrer->SetkundeNr(KundeNrIFeltet());
    TKOVForretningsKlasse::Free(FKunde);
    // Nulled before the lookup, so that a failed one leaves no pointer to the freed customer.
    FKunde = nullptr;
    if (KundeNr <= 0) {
        edKundeNavn->clear();
        UpdateControlStates();
        return;
    }
    KaldOgVisFejl(fmErrorPanel, [&] { FKunde = TFakturaUtilController::HentKunde(false, KundeNr); }, {.Ryd = true});
    if (FKunde) {
        edKundeNavn->setText(FKunde->navn());
    } else {
        VisFejl(fmErrorPanel, FejlKundeFindesIkke, {.Ryd = true, .Fokus = neKundeNr});
        neKundeNr->selectAll();
    }
    UpdateControlStates();
}

void TfrmVisOrdrer::neKundeNrExit()
{
    const qint64 nummer = KundeNrIFeltet();
    // Tabbing through an unchanged number costs no server call.
    if (nummer == FKundeNrVedEnter)
        return;
    edKundeNavn->clear();
    fmErrorPanel->RydFejl();
    SaetKunde(nummer);
    FKundeNrVedEnter = nummer;
}

void TfrmVisOrdrer::btnVisOrdreClick()
{
    if (const auto *ordre = fmFakturaOrdrer->AktuelOrdre()) {
        FResultatId = ordre->ObjectID();
        accept();
    }
}

void TfrmVisOrdrer::btnOverfoerClick()
{
    // A form whose blanketType is not 0 cannot collect orders, so a new draft replaces it, and the
    // frame must be told before SamlOrdrer runs. Without a draft, the dialog closes as cancelled.
    if (FKladde && FKladde->blanketType() != 0 && FNyKladde) {
        FKladde = FNyKladde();
        fmFakturaOrdrer->Setkladde(FKladde);
    }
    if (!FKladde) {
        reject();
        return;
    }
    // A refusal stays in the panel: the user sees it and decides.
    if (!fmFakturaOrdrer->SamlOrdrer())
        return;
    FResultatId = FKladde->ObjectID();
    accept();
}

void TfrmVisOrdrer::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    const bool skrive = HarOpdateringsAdgang(QLatin1Char('E'), false);
    btnVisOrdre->setEnabled(skrive && FKunde && FValgTilladt && fmFakturaOrdrer->AktuelOrdre());
    // The draft must belong to the customer shown: with a draft for customer 12, changing the
    // field to 15 turns the button off.
    btnOverfoer->setEnabled(skrive && FKunde && FKladde && FKladde->kundeNr() == FKunde->kundeNr());
}

bool TfrmVisOrdrer::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
