/*
 * Runs a modal dialog in which the user enters or looks up a customer and picks one of that
 * customer's drafts. The starting number, a typed number and a customer chosen from the list all
 * pass through VisKunde, which loads the draft frame, fetches the customer and reports the outcome
 * in the error panel. FKunde holds the customer found and decides whether transfer is possible,
 * while FKundeNrVedEnter remembers the number last shown so that an unchanged field causes no new
 * lookup. Vaelg ties this together: it shows the starting customer before the dialog runs and
 * reads the choice from the controls afterwards.
 */
#include "modules/fakturering/forms/FVisIgangArbejde.h"

#include <memory>

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

#include "controls/FormUtil.h"
#include "controls/Q27Colors.h"
#include "controls/Q27Grid.h"
#include "controls/Q27Layout.h"
#include "controls/Q27NumEdit.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/fakturering/businessclasses/KundeSoegeParamStateCO.h"
#include "modules/fakturering/businessclasses/KundeStateCO.h"
#include "modules/fakturering/controlclasses/FakturaUtilController.h"
#include "modules/fakturering/forms/frameFakturering.h"
#include "modules/fakturering/forms/kunder/FKundeListe.h"
#include "modules/main/SystemKlasse.h"
#include "platform/Exception.h"

using namespace Q27Layout;

namespace {

void FarvIgangFelt(QWidget *Felt, const QColor &Farve)
{
    // Starting from the widget's own palette keeps its other colour roles; only the background of
    // the text area changes.
    QPalette p = Felt->palette();
    p.setColor(QPalette::Base, Farve);
    Felt->setPalette(p);
}

} // namespace

TfrmVisIgangArbejde::TfrmVisIgangArbejde(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmVisIgangArbejde"));
    setWindowTitle(QString::fromUtf8("Vis igangværende arbejde"));
    setProperty("HelpContext", HelpContext);
    Build(this,
        Column({
            Group(QStringLiteral("Kunde"),
                Form({
                    Field("Kundenr", Q27_CONTROL(neKundeNr).MinimumWidth(120).Help(7060610)),
                    Field("Navn", Q27_CONTROL(edKundeNavn).MinimumWidth(300)),
                })),
            Group(QString::fromUtf8("Igangværende arbejde"),
                Column({Q27_CONTROL(fmFakturaKladder1).MinimumSize(600, 240).Stretch(1)})),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Stretch(), Q27_CONTROL(btnOverfoer).Caption(QString::fromUtf8("Ov&erfør")).NoAutoDefault(),
                Q27_CONTROL(btnAnnuller).Caption("Ann&uller").NoAutoDefault(),
                Q27_CONTROL(pbHjaelp).Caption(QString::fromUtf8("&Hjælp")).NoAutoDefault()}),
        }));
    neKundeNr->SetKOVDataType(TKOVNumEdit::NT_Int64);
    neKundeNr->SetKOVCifre(12);
    neKundeNr->SetKOVDecimaler(0);
    neKundeNr->SetKOVThousandSeparator(false);
    // Thirteen characters keep a typed number below 2^53, so it survives the conversion to and
    // from double without rounding.
    neKundeNr->setMaxLength(13);
    FarvIgangFelt(neKundeNr, kOpslag);
    edKundeNavn->setEnabled(false);
    edKundeNavn->setReadOnly(true);
    FarvIgangFelt(edKundeNavn, kIkkeRedigerbar);
    fmFakturaKladder1->grFakturaKladder->setProperty("HelpContext", 7060620);
    fmErrorPanel->SkjulPanel();
    connect(btnOverfoer, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrOk); });
    connect(btnAnnuller, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    connect(pbHjaelp, &QPushButton::clicked, this, [] { SystemKlasse()->ShowHelp(HelpContext); });
    connect(neKundeNr, &QLineEdit::editingFinished, this, [this] {
        // Moving to the cancel button also finishes editing; skipping the lookup then keeps an
        // unknown number from pulling focus back into the field.
        if (!btnAnnuller->hasFocus())
            KundeNrForladt();
    });
    SetFirstControl(neKundeNr);
}

TfrmVisIgangArbejde::~TfrmVisIgangArbejde()
{
    if (FKunde)
        TKOVForretningsKlasse::Free(FKunde);
}

qint64 TfrmVisIgangArbejde::KundeNr() const
{
    return qint64(neKundeNr->GetKOVValue());
}

QString TfrmVisIgangArbejde::KladdeId() const
{
    TQ27Grid *grid = fmFakturaKladder1->grFakturaKladder;
    const TKOVObjectList *raekker = grid->GetObjectList();
    // With no rows the id is empty, whatever the controller holds as its current object.
    if (!raekker || raekker->Count() == 0)
        return QString();
    const TKOVForretningsKlasse *kladde = fmFakturaKladder1->pocKladder->CurrentObject();
    return kladde ? kladde->ObjectID() : QString();
}

void TfrmVisIgangArbejde::VisKunde(qint64 Nr)
{
    // A form without a customer (its number unset) shows none: the field empty, no name, nothing looked up.
    if (Nr > 0)
        neKundeNr->SetKOVValue(double(Nr));
    else
        neKundeNr->clear();
    // Set before the lookup, so a number that turns out to be unknown also counts as shown. After
    // 4711 fails, leaving the field with 4711 still in it does not repeat the search.
    FKundeNrVedEnter = Nr > 0 ? Nr : 0;
    fmFakturaKladder1->SaetFejlPanel(fmErrorPanel);
    fmFakturaKladder1->Setshowing(true);
    fmFakturaKladder1->SetkundeNr(Nr);
    if (FKunde)
        TKOVForretningsKlasse::Free(FKunde);
    // Cleared before the lookup so that a call that delivers nothing leaves null here, not a
    // pointer to the object just freed.
    FKunde = nullptr;
    if (Nr <= 0) {
        edKundeNavn->clear();
        return;
    }
    KaldOgVisFejl(fmErrorPanel, [&] { FKunde = TFakturaUtilController::HentKunde(false, Nr); });
    if (!FKunde) {
        VisFejl(fmErrorPanel, FejlKundeUkendt, {}, true);
        neKundeNr->selectAll();
        neKundeNr->setFocus();
        return;
    }
    edKundeNavn->setText(FKunde->navn());
    // Counted after the frame has received the number; a missing list counts as 0, and the message
    // is shown for that too.
    const TKOVObjectList *kladder = fmFakturaKladder1->grFakturaKladder->GetObjectList();
    const std::unique_ptr<TKOVError> advarsel(
        TKOVError::CreateFmt(QString(), AdvarselKladder, QString(), {QString::number(kladder ? kladder->Count() : 0)}));
    VisFejl(fmErrorPanel, advarsel.get(), TFejlVisning{.Ryd = true, .Som = TfmErrorPanel::tyAdvarsel});
}

void TfrmVisIgangArbejde::KundeNrForladt()
{
    const qint64 nr = KundeNr();
    if (nr == FKundeNrVedEnter)
        return;
    // VisKunde leaves the name alone when the customer is unknown, so the previous customer's name
    // has to go here first.
    edKundeNavn->clear();
    fmErrorPanel->RydFejl();
    VisKunde(nr);
}

void TfrmVisIgangArbejde::VaelgKunde()
{
    auto *soeg = CreateNew<TKundeSoegeParamStateCO>();
    soeg->SetDefaults();
    const auto frigivSoeg = qScopeGuard([soeg] { TKOVForretningsKlasse::Free(soeg); });
    TKundeStateCO *kunde = nullptr;
    // Captured by reference because the pointer is filled in later; a copy would stay null and the
    // chosen customer would never be freed.
    const auto frigiv = qScopeGuard([&kunde] { TKOVForretningsKlasse::Free(kunde); });
    if (!TfrmKundeListe::Vaelg(this, soeg, true, kunde) || !kunde)
        return;
    edKundeNavn->setText(kunde->navn());
    // The panel is emptied before VisKunde, since clearing it afterwards would remove the message
    // VisKunde has just put there.
    fmErrorPanel->RydFejl();
    // Only the number is passed on; VisKunde fetches its own customer object, so the chosen one
    // can be released on return.
    VisKunde(kunde->kundeNr());
}

bool TfrmVisIgangArbejde::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    if (neKundeNr->hasFocus() && Event->modifiers() == Qt::NoModifier) {
        if (Event->key() == Qt::Key_F4) {
            VaelgKunde();
            return true;
        }
        if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) {
            KundeNrForladt();
            return true;
        }
    }
    return TfrmQ27Dialog::FormKeyDown(Sender, Event);
}

void TfrmVisIgangArbejde::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    // A customer is enough, a draft is not required: transfer with an empty draft list gives the
    // caller an empty KladdeId.
    btnOverfoer->setEnabled(Opdateringsret() && FKunde);
}

bool TfrmVisIgangArbejde::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}

// KundeNr is both the starting number and the result. Both references are overwritten on cancel as
// well: starting at 4711, typing 4712 and cancelling can return false with 4712, so the caller has
// to test the result before using them.
bool TfrmVisIgangArbejde::Vaelg(QWidget *Owner, qint64 &KundeNr, QString &KladdeId)
{
    const std::unique_ptr<TfrmVisIgangArbejde> dialog(TfrmQ27Dialog::Create<TfrmVisIgangArbejde>(Owner));
    dialog->VisKunde(KundeNr);
    const bool ok = dialog->exec() == Q27ModalResult::mrOk;
    KladdeId = dialog->KladdeId();
    KundeNr = dialog->KundeNr();
    return ok;
}
