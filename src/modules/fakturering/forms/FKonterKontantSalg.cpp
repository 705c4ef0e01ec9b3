/*
 * Records the cash payment of an invoice: the user picks a payment kind, and OK stores a posting
 * in the cash book and then marks the invoice as paid. The two steps are remembered separately in
 * the form, so a new OK after a failure does not repeat a payment that is already stored. When the
 * answer to a save is lost, the cash book is searched before anything is sent again. Vis creates
 * the dialog, gives it the invoice and amount, and returns the modal result. Errors and the
 * opening information are shown in the panel inside the dialog.
 */
#include "modules/fakturering/forms/FKonterKontantSalg.h"

#include <memory>
#include <utility>

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

#include "controls/Q27Colors.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27KontoNrEdit.h"
#include "controls/Q27Layout.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27NumEdit.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/fakturering/businessclasses/BlanketStateCO.h"
#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"
#include "modules/generel/businessclasses/PeriodeSpoergsmaal.h"
#include "modules/generel/businessclasses/PosteringError.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/kontoplanovrige/businessclasses/BetalingsArtStateCO.h"
#include "modules/kontoplanovrige/businessclasses/KontoplanOvrigeFacadeCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "platform/Exception.h"

using namespace Q27Layout;

namespace {

void FarvKontantFelt(QWidget *Felt, const QColor &Farve)
{
    // Works on a copy of the field's own palette, so the colours other than the background stay as
    // they were.
    QPalette p = Felt->palette();
    p.setColor(QPalette::Base, Farve);
    Felt->setPalette(p);
}

// Whether a save's failure is its answer lost on the way: the server may hold the payment.
bool BetalingMuligvisGemt(const std::exception &E)
{
    if (dynamic_cast<const EReconnected *>(&E) || dynamic_cast<const TabtSvar::EFlereGemte *>(&E))
        return true;
    // The pointer form of dynamic_cast gives null for another kind of exception instead of
    // throwing, so ErTabt is asked about save failures alone.
    const auto *gem = dynamic_cast<const EKOVSaveException *>(&E);
    return gem && TabtSvar::ErTabt(*gem);
}

// Whether the failure E says that the payment may stand in the cash book: then the panel says so, not that no
// payment was made.
bool SigerMuligvisGemt(const std::exception &E)
{
    const auto *gem = dynamic_cast<const EKOVSaveException *>(&E);
    return dynamic_cast<const TabtSvar::EFlereGemte *>(&E)
        || (gem && TabtSvar::ErMuligvisGemt(TfrmQ27::KaldetsFejl(*gem)));
}

} // namespace

TfrmKonterKontaltSalg::TfrmKonterKontaltSalg(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmKonterKontaltSalg"));
    setWindowTitle(QStringLiteral("Kontering af kontant salg"));
    setProperty("HelpContext", HelpContext);
    Build(this,
        Column({
            Form({
                Field(QString::fromUtf8("Vælg betalingsart"), Q27_CONTROL(edBetalingsart).MinimumWidth(50)),
                Field("Kontonr", Q27_CONTROL(edBetalingsArtKontonr).MinimumWidth(80)),
                Field("", Q27_CONTROL(edBetalingsartKontoNavn).MinimumWidth(240)),
            }),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Stretch(), Q27_CONTROL(btnOK).Caption("OK").NoAutoDefault(),
                Q27_CONTROL(btnAnnuller).Caption("Ann&uller").NoAutoDefault(),
                Q27_CONTROL(btnHjaelp).Caption(QString::fromUtf8("&Hjælp")).NoAutoDefault()}),
        }));
    edBetalingsart->SetKOVDataType(TKOVNumEdit::NT_Integer);
    edBetalingsart->SetKOVCifre(2);
    edBetalingsart->SetKOVDecimaler(0);
    edBetalingsart->setMaxLength(3);
    FarvKontantFelt(edBetalingsart, kOpslag);
    // These two fields show the result of SlaaBetalingsartOp and are not typed in, so they are
    // disabled and coloured as such.
    for (QLineEdit *felt : std::initializer_list<QLineEdit *>{edBetalingsArtKontonr, edBetalingsartKontoNavn}) {
        felt->setEnabled(false);
        FarvKontantFelt(felt, kIkkeRedigerbar);
    }
    fmErrorPanel->SkjulPanel();
    connect(btnOK, &QPushButton::clicked, this, [this] { Ok(); });
    connect(btnAnnuller, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    connect(btnHjaelp, &QPushButton::clicked, this, [] { SystemKlasse()->ShowHelp(HelpContext); });
    // Also fires when the field loses focus. On the way to "Annuller" the lookup is skipped, so
    // that leaving the dialog does not start a server call or raise an error.
    connect(edBetalingsart, &QLineEdit::editingFinished, this, [this] {
        if (!btnAnnuller->hasFocus())
            SlaaBetalingsartOp();
    });
    SetFirstControl(edBetalingsart);
    // The invoice is not known yet: Vis calls SaetBlanket after the constructor. The zero timer
    // waits for the event loop, which exec starts, and by then FBlanket and FBeloeb are set.
    QTimer::singleShot(0, this, [this] { VisInfo(); });
}

TfrmKonterKontaltSalg::~TfrmKonterKontaltSalg()
{
    // Gives back the reference that SaetBlanket took.
    if (FBlanket)
        TKOVForretningsKlasse::Free(FBlanket);
}

// The result is mrOk just when both the payment and the paid mark have gone through; see the end
// of Ok.
int TfrmKonterKontaltSalg::Vis(QWidget *Owner, TBlanketStateCO *Blanket, double Beloeb)
{
    const std::unique_ptr<TfrmKonterKontaltSalg> dialog(TfrmQ27Dialog::Create<TfrmKonterKontaltSalg>(Owner));
    dialog->SaetBlanket(Blanket, Beloeb);
    return dialog->exec();
}

void TfrmKonterKontaltSalg::SaetBlanket(TBlanketStateCO *Blanket, double Beloeb)
{
    // The new reference is taken before the old one is released, so passing the same object again
    // cannot free it in between. Null is allowed and leaves the dialog without an invoice, in
    // which case VisInfo and Ok do nothing to it.
    if (Blanket)
        Blanket->IncRefCount();
    if (FBlanket)
        TKOVForretningsKlasse::Free(FBlanket);
    FBlanket = Blanket;
    FBeloeb = Beloeb;
}

void TfrmKonterKontaltSalg::VisInfo()
{
    if (!FBlanket)
        return;
    // asprintf writes a decimal point, which is replaced by the Danish comma: 1234.5 is shown as
    // "1234,50".
    const std::unique_ptr<TKOVError> info(TKOVError::CreateFmt(QString(), InfoKontant, QString(),
        {QString::number(FBlanket->fakturaNr()),
            QString::asprintf("%.2f", FBeloeb).replace(QLatin1Char('.'), QLatin1Char(','))}));
    VisFejl(fmErrorPanel, info.get(), TFejlVisning{.Ryd = true, .Som = TfmErrorPanel::tyInformation});
}

int TfrmKonterKontaltSalg::Betalingsart() const
{
    return int(edBetalingsart->GetKOVValue());
}

// Fills the account number and name from the payment kind in the field, or clears them and shows
// an error. TilOk and UpdateControlStates then go by the panel's error state, so the lookup must
// come before them.
void TfrmKonterKontaltSalg::SlaaBetalingsartOp()
{
    // A new lookup answers for the field as it is now: an earlier lookup's error goes.
    fmErrorPanel->RydFejl();
    TSystemKlasse *system = SystemKlasse();
    const int art = Betalingsart();
    TBetalingsArtStateCO *fundet = nullptr;
    // Releases the found object on each way out, after its texts have been copied into the fields.
    const auto frigiv = qScopeGuard([&fundet] {
        if (fundet)
            TKOVForretningsKlasse::Free(fundet);
    });
    // Kinds below 1, such as an empty field read as 0, are not sent to the server and end in the
    // error branch below.
    if (art >= 1) {
        KaldOgVisFejl(fmErrorPanel,
            [&] {
                fundet = MedGenforsoeg([&] {
                    return system->kontoplanOvrigeFacade()->hentBetalingsartEjendom(
                        art, system->aktuelKontoplan(), system->aktuelKredsnr(), system->aktueltMedlemSystemNummer());
                });
            },
            {.Ryd = true});
    }
    if (!fundet) {
        // Without this the account of the previous kind would stay beside the new number.
        edBetalingsArtKontonr->clear();
        edBetalingsartKontoNavn->clear();
        VisFejl(fmErrorPanel, FejlBetalingsart, {}, true);
        return;
    }
    edBetalingsArtKontonr->setText(fundet->kontonummer()->AsPresentation());
    edBetalingsartKontoNavn->setText(fundet->kontoTekst());
}

void TfrmKonterKontaltSalg::TilOk()
{
    if (fmErrorPanel->HarFejl())
        return;
    // The button is enabled here because Qt does not give focus to a disabled widget, and
    // UpdateControlStates may not have run since the lookup.
    btnOK->setEnabled(true);
    btnOK->setFocus();
}

// Makes a new posting from the invoice, the amount and the chosen kind. The caller owns it and
// must release it. FBlanket must be set, which Ok checks first.
TEksternposteringStateCO *TfrmKonterKontaltSalg::LavPostering() const
{
    auto *postering = CreateNew<TEksternposteringStateCO>();
    postering->posteringsDato()->SetAsInteger(FBlanket->fakturaDato()->AsInteger());
    postering->Setidfelt1(QStringLiteral("FA"));
    postering->Setidfelt2(FBlanket->fakturaNr());
    postering->SettekstPostering(
        QStringLiteral("Betalt FA %1 Kunde %2").arg(FBlanket->fakturaNr()).arg(FBlanket->kundeNr()));
    postering->SetkodeBetalingsart(Betalingsart());
    postering->Setbelob(FBeloeb);
    // NullSpec means no specification and counts as 0. The account number is the ground account
    // times 100 plus the specification: ground 1234 with specification 5 gives 123405, and without
    // one 123400.
    const int specifikation = FBlanket->kontoSpec() == NullSpec ? 0 : FBlanket->kontoSpec();
    TQ27KontoNr konto;
    konto.SetAsInteger(FBlanket->kontoGrund() * 100 + specifikation);
    postering->Setkontonummer(&konto);
    postering->SetkontoGrundkonto(FBlanket->kontoGrund());
    postering->SetkontoSpecifikation(specifikation);
    return postering;
}

// Returns true once the payment is known to be in the cash book. The posting is built afresh on
// each call, while FBetalingFoer and FBetalingUafklaret live in the form and carry what is known
// from one OK to the next.
bool TfrmKonterKontaltSalg::GemBetaling()
{
    TEksternposteringStateCO *postering = LavPostering();
    const auto frigiv = qScopeGuard([postering] { TKOVForretningsKlasse::Free(postering); });
    // A payment whose answer was lost is looked for in the cash book among the postings stored since its first
    // save began before it is sent again, also on the next OK when the server could not be read at once.
    const auto gemt = [this, postering] {
        if (!SystemKlasse()->kasseregistreringFacade()->posteringGemt(postering, *FBetalingFoer))
            return false;
        // The posting may still hold an error from the failed save. It is cleared because the loop
        // below reads Error() to see whether the server asked a question.
        postering->SetError(nullptr);
        return true;
    };
    try {
        // Fetched once, before the first save, and kept for later tries. Fetched again after a
        // lost answer, it could count the lost payment among the older postings, and the search
        // would then miss it.
        if (!FBetalingFoer)
            FBetalingFoer = MedGenforsoeg(
                [postering] { return SystemKlasse()->kasseregistreringFacade()->posteringerFoer(postering); });
        // The flag is cleared as it is read. If the search finds the payment, nothing more is
        // sent; if it does not, the save below goes ahead; if the search itself fails, the handler
        // sets the flag again and the question stays open.
        if (std::exchange(FBetalingUafklaret, false) && MedGenforsoeg(gemt))
            return true;
    } catch (const std::exception &E) {
        FBetalingUafklaret = true;
        VisIkkeGemt(E);
        return false;
    }
    // Runs until a save comes back without a question, the user says no, or the save fails.
    for (;;) {
        try {
            GemEnGang(
                [postering] { SystemKlasse()->kasseregistreringFacade()->savePosteringUdenKontoSkift(postering); },
                gemt);
        } catch (const std::exception &E) {
            // A lost answer makes the next OK search first. A plain refusal clears the flag, so
            // the next OK sends the payment directly.
            FBetalingUafklaret = BetalingMuligvisGemt(E);
            VisIkkeGemt(E);
            return false;
        }
        // A question comes back in place of the stored posting: the payment is in the cash book only once
        // the user lets the period's state go.
        auto *spoergsmaal = dynamic_cast<TPosteringError *>(postering->Error());
        if (!spoergsmaal || spoergsmaal->Count() == 0)
            return true;
        // Starts from the posting's present state; what accepteret holds after the user's yes goes
        // along with the next save.
        int accepteret = postering->posteringsTilstandsaendring();
        if (!TPeriodeSpoergsmaal::Bekraeft(spoergsmaal, accepteret)) {
            VisFejl(fmErrorPanel, FejlIkkeGemt, {}, true);
            return false;
        }
        postering->SetposteringsTilstandsaendring(accepteret);
        // Clears the answered question, so that the next round sees just what the new save brings.
        postering->SetError(nullptr);
    }
}

void TfrmKonterKontaltSalg::VisIkkeGemt(const std::exception &E)
{
    if (!SigerMuligvisGemt(E)) {
        VisFejl(fmErrorPanel, FejlIkkeGemt, {}, true);
        return;
    }
    const std::unique_ptr<TKOVError> fejl(TabtSvar::MuligvisGemtFejl());
    VisFejl(fmErrorPanel, fejl.get(), nullptr, true);
}

void TfrmKonterKontaltSalg::Ok()
{
    fmErrorPanel->RydFejl();
    if (!FBlanket)
        return;
    // Keeps a stored payment from being made twice. If the payment succeeds and the paid mark
    // fails, the next OK finds FPosteringGemt true and goes straight to the mark.
    if (!FPosteringGemt) {
        if (!GemBetaling())
            return;
        FPosteringGemt = true;
    }
    // The posting is saved: a failing paid mark is shown, and the next OK tries only the mark again.
    const QString id = FBlanket->ObjectID();
    const bool markeret = KaldOgVisFejl(fmErrorPanel,
        [&id] { MedGenforsoeg([&id] { SystemKlasse()->faktureringFacade()->setbetalt(id, true); }); },
        {.Ryd = true, .KastUdenFejl = false});
    if (!markeret) {
        // Makes sure the user sees a reason why the dialog stays open when the failed call left no
        // error in the panel.
        if (!fmErrorPanel->HarFejl())
            VisFejl(fmErrorPanel, FejlIkkeGemt, {}, true);
        return;
    }
    done(Q27ModalResult::mrOk);
}

bool TfrmKonterKontaltSalg::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    // Opens the list of payment kinds for the field that has the focus; F4 together with a
    // modifier key is left to the base class.
    if (Event->key() == Qt::Key_F4 && Event->modifiers() == Qt::NoModifier && edBetalingsart->hasFocus()) {
        QString kode;
        if (TModulDialoger::VaelgBetalingsart(this, true, kode)) {
            bool tal = false;
            const int art = kode.trimmed().toInt(&tal);
            // A code that is not a whole number leaves the field as it was. An accepted one is
            // looked up right away, so that TilOk below judges the new value.
            if (tal) {
                edBetalingsart->SetKOVValue(art);
                SlaaBetalingsartOp();
            }
        }
        edBetalingsart->setFocus();
        TilOk();
        return true;
    }
    const bool retur = Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter;
    if (retur && edBetalingsart->hasFocus()) {
        SlaaBetalingsartOp();
        TilOk();
        return true;
    }
    // Enter works the button that has the focus, as Space does.
    if (auto *knap = qobject_cast<QPushButton *>(focusWidget()); retur && knap && knap->isEnabled()) {
        knap->click();
        return true;
    }
    return TfrmQ27Dialog::FormKeyDown(Sender, Event);
}

void TfrmKonterKontaltSalg::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    // OK needs a payment kind above 0 and a panel without errors, so after a failed lookup it
    // stays off until the error has been cleared.
    btnOK->setEnabled(Betalingsart() > 0 && !fmErrorPanel->HarFejl());
}

bool TfrmKonterKontaltSalg::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
