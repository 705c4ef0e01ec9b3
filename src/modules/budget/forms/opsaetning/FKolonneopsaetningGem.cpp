/*
 * Lets the user name a column set-up and saves it with its columns. The static entry runs the
 * dialog modally and reports whether the save went through. OK first saves unconfirmed; if
 * questions come back, they are put to the user, and a yes repeats the save as confirmed. A save
 * that fails leaves the dialog open for another try.
 */
#include "modules/budget/forms/opsaetning/FKolonneopsaetningGem.h"

#include <memory>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

#include "controls/AdvarselFremviser.h"
#include "controls/Q27Layout.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/budget/co/KolonneOpsaetningStateCO.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/forms/FBudgetVaelg.h"
#include "modules/budget/forms/opsaetning/FKolonneopsaetning.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "platform/Exception.h"

using namespace Q27Layout;

// Kolonner is not used until OK saves, so the list must stay alive for as long as the dialog is
// open.
TfrmKolonneopsaetningGem::TfrmKolonneopsaetningGem(
    QWidget *Owner, int KolonneOpsType, const QString &OpsaetningId, const TKOVObjectList *Kolonner)
    : TfrmQ27Dialog(Owner)
    , FKolonneOpsType(KolonneOpsType)
    , FOpsaetningId(OpsaetningId)
    , FKolonner(Kolonner)
{
    setObjectName(QStringLiteral("frmKolonneopsaetningGem"));
    setWindowTitle(QString::fromUtf8("Gem kolonneopsætning"));

    Build(this,
        Column({
            Q27_CONTROL(lblTitel).Caption(QString::fromUtf8("Gem kolonneopsætning")),
            Row({Field(Q27_CONTROL(lblKolonneopsaetning).Caption(QString::fromUtf8("Kolonneopsætning:")),
                Q27_CONTROL(edKolonneopsaetning).MinimumWidth(320))}),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Stretch(), Q27_CONTROL(pbOK).Caption("&OK").Default(),
                Q27_CONTROL(pbHjaelp).Caption(QString::fromUtf8("&Hjælp")).NoAutoDefault(),
                Q27_CONTROL(pbAnnuller).Caption("Ann&uller").NoAutoDefault()}),
        }));
    fmErrorPanel->SkjulPanel();
    QFont titel = lblTitel->font();
    titel.setBold(true);
    lblTitel->setFont(titel);
    edKolonneopsaetning->setMaxLength(50);
    connect(pbOK, &QPushButton::clicked, this, [this] { pbOKClick(); });
    connect(pbHjaelp, &QPushButton::clicked, this, [this] { SystemKlasse()->ShowFormHelp(this); });
    connect(pbAnnuller, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    SetFirstControl(edKolonneopsaetning);
}

bool TfrmKolonneopsaetningGem::Vis(QWidget *Owner, int KolonneOpsType, const QString &OpsaetningId, const QString &Navn,
    const TKOVObjectList *Kolonner)
{
    // The dialog is freed here on return, although it also has a parent; without an Owner the main
    // form takes that place.
    const std::unique_ptr<TfrmKolonneopsaetningGem> dialog(TfrmQ27Dialog::Create<TfrmKolonneopsaetningGem>(
        Owner ? Owner : ApplicationMainForm(), KolonneOpsType, OpsaetningId, Kolonner));
    // Kept beside the editable text so that OK can tell whether the name was changed.
    dialog->FForeslaaetNavn = Navn;
    dialog->edKolonneopsaetning->setText(Navn);
    dialog->exec();
    return dialog->gemt();
}

void TfrmKolonneopsaetningGem::showEvent(QShowEvent *Event)
{
    TfrmQ27Dialog::showEvent(Event);
    edKolonneopsaetning->setFocus();
}

void TfrmKolonneopsaetningGem::pbOKClick()
{
    // Spaces around the name do not count as a change: with "Drift" suggested, "Drift " keeps the
    // id and "Drift 2" goes without it. With an empty id the name makes no difference.
    TKolonneOpsaetningStateCO *opsaetning = CreateNew<TKolonneOpsaetningStateCO>();
    // Frees the object on each way out, the early returns included.
    const auto frigiv = qScopeGuard([opsaetning] { TKOVForretningsKlasse::Free(opsaetning); });
    // A set-up saved under another name is a new one; the one it came from stays as it was.
    if (!FOpsaetningId.isEmpty() && edKolonneopsaetning->text().trimmed() == FForeslaaetNavn.trimmed())
        opsaetning->SetObjectID(FOpsaetningId);
    opsaetning->SetkolonneOpsNavn(edKolonneopsaetning->text());
    FGemt = false;
    fmErrorPanel->RydFejl();
    const auto gem = [this, opsaetning](bool Bekraeftet, TMultiError *&Advarsler) {
        if (KaldOgVisFejl(fmErrorPanel,
                [&] {
                    // Lives only for this call, so it is gone before the questions are shown.
                    const TTimeglas timeglas;
                    GemKolonneOpsaetning(FKolonneOpsType, opsaetning, FKolonner, Bekraeftet, Advarsler);
                },
                {.Ryd = true, .Fokus = edKolonneopsaetning, .KastUdenFejl = false}))
            return true;
        // Clears the caller's pointer as well, so a caller can simply return after a failure.
        delete std::exchange(Advarsler, nullptr);
        return false;
    };
    TMultiError *advarsler = nullptr;
    if (!gem(false, advarsler))
        return;
    if (advarsler && advarsler->Count() > 0) {
        const bool ja = TAdvarselFremviser::VisAdvarsler(advarsler, 0, QString::fromUtf8("Bekræft"));
        delete std::exchange(advarsler, nullptr);
        // A no closes the whole dialog as cancelled, with FGemt still false; it does not lead back
        // to the name field.
        if (!ja) {
            done(Q27ModalResult::mrCancel);
            return;
        }
        // Questions from the confirmed save are discarded unread, since the user has already said
        // yes.
        TMultiError *igen = nullptr;
        const bool gemt = gem(true, igen);
        delete igen;
        if (!gemt)
            return;
    }
    // Still holds a list here if the save returned one without questions; otherwise it is null.
    delete advarsler;
    FGemt = true;
    done(Q27ModalResult::mrOk);
}

bool TfrmKolonneopsaetningGem::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
