/*
 * Asks for an account number, shows the text of that account and, once the user confirms, has the
 * server move the given items to it. RetKonto runs the whole course: Forbered stores the list,
 * leaving the number field looks the account up, and btnOverfoerClick checks the number, asks and
 * calls Gem. FKontoVedEnter holds the last number handled, so an unchanged field costs no server
 * call. The dialog closes with FGemt set only when Gem succeeds; otherwise the panel tells why and
 * the user can try again.
 */
#include "modules/fakturering/forms/FRetKonto.h"

#include <memory>

#include <QKeyEvent>
#include <QPushButton>
#include <QScopeGuard>

#include "controls/Q27Colors.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27KontoNrEdit.h"
#include "controls/Q27Layout.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Util.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/kontoplan/businessclasses/KontoplanFacadeCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

void FarvRetKontoFelt(QWidget *Felt, const QColor &Farve)
{
    // A copy of the field's palette is changed and set back, so its other colours stay as they
    // were.
    QPalette palette = Felt->palette();
    palette.setColor(QPalette::Base, Farve);
    Felt->setPalette(palette);
}

} // namespace

TfrmRetKonto::TfrmRetKonto(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmRetKonto"));
    setWindowTitle(QStringLiteral("Ret konto"));
    setProperty("HelpContext", HelpContext);
    // Buttons in a QDialog are auto-default and would take Enter when focused; turning that off
    // for the other two leaves "Overfør" as the default button.
    Build(this,
        Column({
            Form({
                Field("Konto nr.", Q27_CONTROL(edKontoNr).Help(KontoNrHelpContext)),
                Field("Konto tekst", Q27_CONTROL(oeKontoTekst).MinimumWidth(220).Enabled(false)),
            }),
            Row({Stretch(), Q27_CONTROL(btnOverfoer).Caption(QString::fromUtf8("Ov&erfør")).Default(),
                Q27_CONTROL(btnAnnuller).Caption("Ann&uller").NoAutoDefault(),
                Q27_CONTROL(pbHjaelp).Caption(QString::fromUtf8("&Hjælp")).NoAutoDefault()}),
            Q27_CONTROL(fmErrorPanel),
        }));
    oeKontoTekst->SetMaxLength(30);
    // The account looked up and the text that comes from it.
    FarvRetKontoFelt(edKontoNr, QColor(0xD2, 0xE1, 0xF6));
    FarvRetKontoFelt(oeKontoTekst, kIkkeRedigerbar);
    // The number on entry is what edKontoNrExit compares with to see whether the user changed
    // anything.
    edKontoNr->SetOnEnter([this](QObject *) { FKontoVedEnter = KontoNr(); });
    edKontoNr->SetOnExit([this](QObject *) { edKontoNrExit(); });
    connect(btnOverfoer, &QPushButton::clicked, this, [this] { btnOverfoerClick(); });
    connect(btnAnnuller, &QPushButton::clicked, this, &TfrmRetKonto::reject);
    connect(pbHjaelp, &QPushButton::clicked, this, [this] { acHjaelpExecute(); });
    // After a lost answer the items' accounts may have changed: the caller reads them again once the dialog closes.
    SaetGenindlaesning([this] { FMuligvisGemt = true; });
    SetFirstControl(edKontoNr);
}

TfrmRetKonto::~TfrmRetKonto() = default;

bool TfrmRetKonto::RetKonto(QWidget *Owner, TKOVObjectList *Varer)
{
    const std::unique_ptr<TfrmRetKonto> dialog(TfrmQ27Dialog::Create<TfrmRetKonto>(Owner));
    dialog->Forbered(Varer);
    dialog->exec();
    // The modal result is not used: a user who cancels after a lost answer must still get True, so
    // that the caller reads the items again.
    return dialog->Gemt() || dialog->FMuligvisGemt;
}

void TfrmRetKonto::Forbered(TKOVObjectList *Varer)
{
    // The pointer is kept, not a copy of the list, so Varer must outlive the dialog. A null list
    // counts as 0 items.
    FVarer = Varer;
    FGemt = false;
    VisFejl(fmErrorPanel, InfoIkkeGemt, {QString::number(Varer ? Varer->Count() : 0)});
}

// A number that cannot be read gives -1 instead of an exception. That is also the start value of
// FKontoVedEnter, and btnOverfoerClick refuses it along with 0.
int TfrmRetKonto::KontoNr() const
{
    try {
        return edKontoNr->GetKontoNr()->AsInteger();
    } catch (const Exception &) {
        return -1;
    }
}

void TfrmRetKonto::edKontoNrExit()
{
    const int nummer = KontoNr();
    if (nummer == FKontoVedEnter)
        return;
    // Noted before the lookup, so leaving the field again with the same number does not ask the
    // server twice.
    FKontoVedEnter = nummer;
    TSystemKlasse *system = SystemKlasse();
    const auto konto = KaldOgVisFejl(fmErrorPanel, [&] {
        return MedGenforsoeg([&] {
            return system->kontoplanFacade()->hentKontoGennemlaest(QLatin1Char('E'), nummer, system->aktuelKontoplan(),
                system->aktuelKredsnr(), system->aktueltMedlemSystemNummer());
        });
    });
    // The result is empty when the call failed and may hold a null pointer when it did not; both
    // clear the text. A found account belongs to this method, which frees it once the text has
    // been read.
    TKontoStateCO *fundet = konto ? *konto : nullptr;
    oeKontoTekst->setText(fundet ? fundet->tekstKontoplan() : QString());
    if (fundet)
        TKOVForretningsKlasse::Free(fundet);
    btnOverfoer->setFocus();
}

void TfrmRetKonto::VaelgKonto()
{
    TQ27KontoNr *valgt = nullptr;
    {
        // The switch is static, so it applies to every account number object and not just this
        // field. The guard turns validation on again at the end of the block, also on an
        // exception, and thus before edKontoNrExit reads the number.
        TQ27KontoNr::SetIgnorerValidering(true);
        const auto slaaTil = qScopeGuard([] { TQ27KontoNr::SetIgnorerValidering(false); });
        valgt = TModulDialoger::Kontoplan().VaelgKontonummer(
            edKontoNr->text(), HarOpdateringsAdgang(QLatin1Char('E'), false));
        if (valgt) {
            edKontoNr->GetEmbeddedObject()->Assign(valgt);
            edKontoNr->ShowValue();
        }
    }
    if (!valgt)
        return;
    // The field has taken over the value through Assign, so the picked object can go. The exit
    // handler is then called directly to look up the text, as picking with F4 does not leave the
    // field.
    delete valgt;
    edKontoNrExit();
}

bool TfrmRetKonto::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    // F4 is taken before the base class sees it, and only while the number field has the focus.
    if (Event->key() == Qt::Key_F4 && Event->modifiers() == Qt::NoModifier && edKontoNr->hasFocus()) {
        VaelgKonto();
        return true;
    }
    return TfrmQ27Dialog::FormKeyDown(Sender, Event);
}

void TfrmRetKonto::btnOverfoerClick()
{
    const int nummer = KontoNr();
    if (nummer <= 0) {
        VisFejl(fmErrorPanel, FejlIngenKonto, {.Ryd = true, .Fokus = edKontoNr});
        return;
    }
    // The number is shown as four digits, a space and two digits, padded with zeros: 123456
    // becomes "1234 56" and 5007 becomes "0050 07".
    const QString konto
        = QStringLiteral("%1 %2").arg(nummer / 100, 4, 10, QLatin1Char('0')).arg(nummer % 100, 2, 10, QLatin1Char('0'));
    if (!TUtil::Bekraeft(SpoergRetKonto, {QString::number(FVarer ? FVarer->Count() : 0), konto}))
        return;
    if (Gem()) {
        FGemt = true;
        accept();
    }
}

bool TfrmRetKonto::Gem()
{
    fmErrorPanel->RydFejl();
    // An empty or missing list counts as success without a server call, so the dialog closes as if
    // saved.
    if (!FVarer || FVarer->Count() == 0)
        return true;
    TSystemKlasse *system = SystemKlasse();
    TMultiError *fejl = nullptr;
    // Captured by reference because the save sets the pointer later; the guard frees the errors on
    // each way out.
    const auto frigiv = qScopeGuard([&fejl] { delete fejl; });
    // Not wrapped in MedGenforsoeg as the account lookup is: when the answer is lost, the server
    // may already have made the change.
    if (!KaldOgVisFejl(fmErrorPanel, [&] {
            system->faktureringFacade()->saveVareListeRetKonto(
                system->aktueltMedlemSystemNummer(), KontoNr(), FVarer, fejl);
        }))
        return false;
    // A call that went through can still bring back errors. They count as a failed save, so the
    // dialog stays open and shows them.
    if (fejl && fejl->Count() > 0) {
        VisFejl(fmErrorPanel, fejl);
        return false;
    }
    return true;
}

bool TfrmRetKonto::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
