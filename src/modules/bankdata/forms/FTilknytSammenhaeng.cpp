/*
 * Edits one link in a modal dialog and lets it out only after every check in Overfoer has passed.
 * SetTilknytning puts the link on pocTilknyt, which the payment type and account fields are bound
 * to, while the filter name is unbound and is filled and read by hand. Typing a name drops the
 * link's filter so that Overfoer must look the name up, whereas VaelgFilter sets name and filter
 * together. Each change of payment type goes through BetalingsartAendret, which keeps the account
 * empty unless the type takes one.
 */
#include "modules/bankdata/forms/FTilknytSammenhaeng.h"

#include <memory>

#include <QAction>
#include <QKeyEvent>
#include <QPushButton>
#include <QScopeGuard>

#include "controls/FormUtil.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Layout.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27ObjectControls.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVObjectController.h"
#include "modules/bankdata/businessclasses/BankdataFacadeCO.h"
#include "modules/bankdata/businessclasses/ImportFilterStateCO.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kasseregistrering/businessclasses/TilknytSammenhaengCO.h"
#include "modules/kasseregistrering/forms/import/FVisImportFiltre.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

constexpr int kBankfilArt = 0;

// Brings a code to the form the comparisons use: " o" and "O" both give "O", and a field of blanks
// gives an empty string.
QString Betalingsart(const QString &Tekst)
{
    return Tekst.trimmed().toUpper();
}

// Expects a code that has been through Betalingsart, since "o" in lower case gives false. "I"
// gives false too and is refused on its own in Overfoer.
bool MedMellemregning(const QString &Art)
{
    return Art == QLatin1String("O") || Art == QLatin1String("R");
}

} // namespace

TfrmTilknytSammenhaeng::TfrmTilknytSammenhaeng(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmTilknytSammenhaeng"));
    setWindowTitle(QStringLiteral("Tilknyt sammenhæng"));
    setProperty("HelpContext", HelpContext);

    Build(this,
        Column({
            Form({
                Field("Importfilternavn", Q27_CONTROL(edImportfilterNavn).MinimumWidth(220)),
                Field("Betalingsart", Q27_CONTROL(edBetalingsart).Bind("betalingsart").MinimumWidth(40)),
                Field("Mellemregningskonto", Q27_CONTROL(edKontonummer).Bind("kontonummer")),
            }),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Stretch(), Q27_CONTROL(btnOverfoer).Caption("Ov&erfør").Default(),
                Q27_CONTROL(btnAnnuller).Caption("Ann&uller").NoAutoDefault(),
                Q27_CONTROL(btnHjaelp).Caption("&Hjælp").NoAutoDefault()}),
        }),
        {Q27_CONTROLLER(pocTilknyt).Class<TTilknytSammenhaengCO>().Session(Q27_SESSION(esTilknyt))});
    edImportfilterNavn->setMaxLength(60);
    edBetalingsart->setMaxLength(2);
    fmErrorPanel->SkjulPanel();

    mniKontoplan = new QAction(QStringLiteral("&Kontoplan..."), this);
    mniKontoplan->setObjectName(QStringLiteral("mniKontoplan"));
    mniKontoplan->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    mniKontoplan->setShortcutContext(Qt::WindowShortcut);
    addAction(mniKontoplan);
    // Stays off until UpdateControlStates finds a payment type with an account and a registered
    // chart of accounts.
    mniKontoplan->setEnabled(false);
    connect(mniKontoplan, &QAction::triggered, this, [this] { VaelgKonto(); });

    // Routes the key presses of the three fields through eventFilter, where F4 opens the look-up
    // of the field.
    for (QWidget *felt : std::initializer_list<QWidget *>{edImportfilterNavn, edBetalingsart, edKontonummer})
        felt->installEventFilter(this);
    // A new name is looked up again on transfer.
    connect(edImportfilterNavn, &QLineEdit::textEdited, this, [this] {
        // A filter left on the link would make Overfoer skip the look-up and transfer the old
        // filter under the new name.
        if (TTilknytSammenhaengCO *link = Tilknytning())
            link->Setfilter(nullptr);
    });
    connect(edBetalingsart, &QLineEdit::textEdited, this, [this](const QString &Tekst) {
        if (Tekst != Tekst.toUpper()) {
            // setText moves the cursor to the end, so its position is put back; otherwise a letter
            // typed in front of another would throw the cursor past both.
            const int markoer = edBetalingsart->cursorPosition();
            edBetalingsart->setText(Tekst.toUpper());
            edBetalingsart->setCursorPosition(markoer);
        }
        BetalingsartAendret();
    });
    connect(btnOverfoer, &QPushButton::clicked, this, [this] { Overfoer(); });
    connect(btnAnnuller, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    connect(btnHjaelp, &QPushButton::clicked, this, [] { SystemKlasse()->ShowHelp(HelpContext); });

    SetFirstControl(edImportfilterNavn);
}

TfrmTilknytSammenhaeng::~TfrmTilknytSammenhaeng()
{
    pocTilknyt->SetObject(nullptr);
}

TTilknytSammenhaengCO *TfrmTilknytSammenhaeng::VisTilknytSammenhaeng(QWidget *Owner, TTilknytSammenhaengCO *Link)
{
    const std::unique_ptr<TfrmTilknytSammenhaeng> dialog(TfrmQ27Dialog::Create<TfrmTilknytSammenhaeng>(Owner));
    dialog->SetTilknytning(Link);
    if (dialog->exec() != Q27ModalResult::mrOk || !Link)
        return nullptr;
    // The dialog gives up its own reference when it is destroyed at the end of this scope, so the
    // caller's is counted first. The caller must free it.
    Link->IncRefCount();
    return Link;
}

void TfrmTilknytSammenhaeng::SetTilknytning(TTilknytSammenhaengCO *Link)
{
    // The link goes on the controller before BetalingsartAendret runs, which reads the payment
    // type from the field and clears an account that does not belong to it. A null link leaves the
    // filter name empty.
    pocTilknyt->SetObject(Link);
    const TImportFilterStateCO *filter = Link ? Link->filter() : nullptr;
    edImportfilterNavn->setText(filter ? filter->filterNavn() : QString());
    BetalingsartAendret();
}

TTilknytSammenhaengCO *TfrmTilknytSammenhaeng::Tilknytning() const
{
    return dynamic_cast<TTilknytSammenhaengCO *>(pocTilknyt->CurrentObject());
}

bool TfrmTilknytSammenhaeng::KontoTilladt() const
{
    // Reads the field and not the link, so the answer follows what is typed before it has been
    // stored.
    return MedMellemregning(Betalingsart(edBetalingsart->text()));
}

void TfrmTilknytSammenhaeng::BetalingsartAendret()
{
    const bool tilladt = KontoTilladt();
    edKontonummer->setEnabled(tilladt);
    TTilknytSammenhaengCO *link = Tilknytning();
    // Leaves early when there is nothing to remove, so no session is opened and the fields are not
    // reloaded for an unchanged link.
    if (tilladt || !link || link->kontonummer()->AsInteger() == TQ27KontoNr::NullValue)
        return;
    {
        // The scope closes before RefreshObject below, so the field is reloaded after the change
        // is complete.
        const TKOVSessionScope session(esTilknyt);
        link->kontonummer()->SetAsInteger(TQ27KontoNr::NullValue);
    }
    pocTilknyt->RefreshObject();
}

void TfrmTilknytSammenhaeng::Overfoer()
{
    // Must come before UpdateObject: the outcome of the store is read from the panel with HarFejl,
    // and an old error left there would stop every later attempt.
    fmErrorPanel->RydFejl();
    TTilknytSammenhaengCO *link = Tilknytning();
    // A missing link is reported with the same code as a missing payment type.
    if (!link) {
        VisFejl(fmErrorPanel, IngenBetalingsart);
        return;
    }
    pocTilknyt->UpdateObject();
    if (fmErrorPanel->HarFejl())
        return;
    const QString navn = edImportfilterNavn->text();
    if (navn.trimmed().isEmpty()) {
        VisFejl(fmErrorPanel, IntetFilternavn);
        edImportfilterNavn->setFocus();
        return;
    }

    // The filter of the name typed, with the reference of the look-up.
    TImportFilterStateCO *fundet = nullptr;
    // Captures the pointer by reference, so whatever the look-up has put there by then is released
    // on each way out, also after the link has been given the filter.
    const auto slip = qScopeGuard([&fundet] { TKOVForretningsKlasse::Free(fundet); });
    // A filter chosen from the list is already on the link and needs no look-up by name.
    if (!link->filter()) {
        TSystemKlasse *system = SystemKlasse();
        const TMedlemsoplysningerStateCO *medlem = system->aktueltMedlem();
        const int systemNummer = medlem ? medlem->systemNummer() : -1;
        const bool hentet = KaldOgVisFejl(fmErrorPanel, [&] {
            MedGenforsoeg([&] {
                TKOVForretningsKlasse::Free(fundet);
                fundet = system->bankdataFacade()->hentImportfilterPaaFilterNavn(
                    QLatin1Char('E'), navn, ImportFilterType::BANKDATA, system->aktuelKredsnr(), systemNummer);
            });
        });
        if (!hentet || !fundet)
            return;
    }

    // Read from the link, which holds the field's value after UpdateObject.
    const QString art = Betalingsart(link->betalingsart());
    if (art.isEmpty()) {
        VisFejl(fmErrorPanel, IngenBetalingsart);
        edBetalingsart->setFocus();
        return;
    }
    const int brugertype = SystemKlasse()->aktuelBrugertype();
    // The limit itself is refused: user type 30 may transfer "R", 31 may not.
    if (art == QLatin1String("R") && brugertype >= RMaxBrugertype) {
        VisFejl(fmErrorPanel, RForBrugertype, {QString::number(brugertype)});
        edBetalingsart->setFocus();
        return;
    }
    // 0 and negative values both count as no account.
    if (MedMellemregning(art) && link->kontonummer()->AsInteger() <= 0) {
        VisFejl(fmErrorPanel, IngenMellemregningskonto);
        edKontonummer->setFocus();
        return;
    }
    if (art == QLatin1String("I")) {
        VisFejl(fmErrorPanel, BetalingsartI);
        edBetalingsart->setFocus();
        return;
    }
    // Set only after the last check, so a refused transfer leaves the link without a filter and
    // the name is looked up afresh next time.
    if (fundet)
        link->Setfilter(fundet);
    done(Q27ModalResult::mrOk);
}

void TfrmTilknytSammenhaeng::VaelgFilter()
{
    TImportFilterStateCO *filter = TfrmVisImportFiltre::VisImportFiltre(this, QLatin1Char('E'), true, kBankfilArt);
    if (!filter)
        return;
    // The reference from the list is released on return, after the name has been read from the
    // filter below.
    const auto slip = qScopeGuard([filter] { filter->Free(); });
    if (TTilknytSammenhaengCO *link = Tilknytning())
        link->Setfilter(filter);
    // setText does not emit textEdited, so the handler that drops the filter stays quiet and the
    // one just set survives.
    edImportfilterNavn->setText(filter->filterNavn());
}

void TfrmTilknytSammenhaeng::VaelgBetalingsart()
{
    if (!TModulDialoger::ErRegistreret(TModulDialog::Betalingsarter))
        return;
    QString kode = edBetalingsart->text();
    if (!TModulDialoger::VaelgBetalingsart(this, true, kode))
        return;
    edBetalingsart->setText(kode.toUpper());
    // setText clears the line edit's modified flag and emits no textEdited, so the flag and the
    // follow-up of a typed change are both done by hand.
    edBetalingsart->setModified(true);
    BetalingsartAendret();
}

void TfrmTilknytSammenhaeng::VaelgKonto()
{
    TTilknytSammenhaengCO *link = Tilknytning();
    if (!link || !KontoTilladt() || !TModulDialoger::ErRegistreret(TModulDialog::Kontoplan))
        return;
    const std::unique_ptr<TQ27KontoNr> konto(
        TModulDialoger::Kontoplan().VaelgKontonummer(edKontonummer->text().trimmed(), true));
    // Events run while the chart of accounts is open, so the account is used only if the same link
    // is still being edited.
    if (!konto || Tilknytning() != link)
        return;
    {
        const TKOVSessionScope session(esTilknyt);
        link->kontonummer()->Assign(konto.get());
    }
    pocTilknyt->RefreshObject();
    edKontonummer->setFocus();
}

void TfrmTilknytSammenhaeng::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    edKontonummer->setEnabled(KontoTilladt());
    mniKontoplan->setEnabled(KontoTilladt() && TModulDialoger::ErRegistreret(TModulDialog::Kontoplan));
}

bool TfrmTilknytSammenhaeng::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() == QEvent::KeyPress) {
        const auto *tast = static_cast<QKeyEvent *>(Event);
        // Only Shift, Ctrl and Alt are compared, so Alt+F4 keeps its usual meaning while other
        // modifier bits do not block the look-up.
        const Qt::KeyboardModifiers skift
            = tast->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        if (tast->key() == Qt::Key_F4 && skift == Qt::NoModifier) {
            if (Watched == edImportfilterNavn) {
                VaelgFilter();
                return true;
            }
            if (Watched == edBetalingsart) {
                VaelgBetalingsart();
                return true;
            }
            // With the action disabled, F4 is passed on to the base class instead of being
            // swallowed.
            if (Watched == edKontonummer && mniKontoplan->isEnabled()) {
                mniKontoplan->trigger();
                return true;
            }
        }
    }
    return TfrmQ27Dialog::eventFilter(Watched, Event);
}

bool TfrmTilknytSammenhaeng::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
