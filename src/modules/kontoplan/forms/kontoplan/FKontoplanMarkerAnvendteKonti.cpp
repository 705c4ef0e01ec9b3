/*
 * Collects a start date and three choices, checks them locally and sends them to the
 * chart-of-accounts facade as one or two server steps. The OK handler runs the checks, the removal
 * and the marking in that order, and a stage that fails leaves the dialog open with the error in
 * the panel. Changing the input clears that error again. The dialog closes with mrOk after the
 * chosen steps have gone through, and with mrCancel when nothing was chosen.
 */
#include "modules/kontoplan/forms/kontoplan/FKontoplanMarkerAnvendteKonti.h"

#include <memory>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "controls/Q27CheckBox.h"
#include "controls/Q27DateEdit.h"
#include "controls/Q27Layout.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27Panel.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEmbeddedClass.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/kontoplan/businessclasses/KontoplanFacadeCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

TfrmKontoplanMarkerAnvendteKonti::TfrmKontoplanMarkerAnvendteKonti(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmKontoplanMarkerAnvendteKonti"));
    setWindowTitle(QString::fromUtf8("Markér anvendte konti"));
    setProperty("HelpContext", HelpContext);

    Build(this,
        Column({
            Q27_CONTROL(panTop).Layout(Column({
                Q27_CONTROL(lblMarker).Caption(QString::fromUtf8("Markér anvendte i kontoplanen")),
                Row({Q27_CONTROL(lblFradato).Caption("fra og med &dato"), Q27_CONTROL(deFradato), Stretch()}),
                Q27_CONTROL(lblAnvendt).Caption("Konti der er anvendt til:"),
                Q27_CONTROL(cbOmsaetning).Caption(QString::fromUtf8("&Omsætning i kasseregistrering")),
                Q27_CONTROL(cbBalance).Caption("&Balance og efterpostering i regnskab"),
                Spacing(8),
                Q27_CONTROL(lblSlet).Caption("Slet anvendte markeringer i kontoplanen"),
                Q27_CONTROL(cbSlet).Caption(QString::fromUtf8("&Slet nuværende markeringer")),
            })),
            Row({Stretch(), Q27_CONTROL(btnOk).Caption("OK").Default(),
                Q27_CONTROL(btnAnnuller).Caption("Ann&uller").NoAutoDefault(),
                Q27_CONTROL(btnHelp).Caption(QString::fromUtf8("&Hjælp")).NoAutoDefault()}),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext).Stretch(1),
        }));
    fmErrorPanel->SkjulPanel();
    // Room for a server text in the error panel on one line.
    setMinimumWidth(600);
    deFradato->KOVYearAttr()->SetFourDigits(true);
    // The label's mnemonic needs a buddy to move the focus to: Alt+D goes to the date field.
    lblFradato->setBuddy(deFradato);

    // Without update access the input panel and OK are disabled, while Cancel and Help stay
    // usable.
    const bool opdatering = HarOpdateringsAdgang(QLatin1Char('E'), false);
    panTop->setEnabled(opdatering);
    btnOk->setEnabled(opdatering);

    for (TQ27CheckBox *boks : {cbOmsaetning, cbBalance, cbSlet})
        connect(boks, &QCheckBox::clicked, fmErrorPanel, [this] { fmErrorPanel->RydFejl(); });
    connect(deFradato, &QLineEdit::textChanged, fmErrorPanel, [this] { fmErrorPanel->RydFejl(); });
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnAnnuller, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    connect(btnHelp, &QPushButton::clicked, this, [] { SystemKlasse()->ShowHelp(HelpContext); });
    SetFirstControl(deFradato);
}

TfrmKontoplanMarkerAnvendteKonti::~TfrmKontoplanMarkerAnvendteKonti() = default;

bool TfrmKontoplanMarkerAnvendteKonti::Trin(const std::function<void()> &Kald)
{
    return KaldOgVisFejl(fmErrorPanel,
        [&Kald] {
            // An exception from Kald ends this lambda first, so the hourglass is gone again before
            // KaldOgVisFejl shows the refusal in the panel.
            const TTimeglas timeglas;
            MedGenforsoeg(Kald);
        },
        {.Ryd = true});
}

void TfrmKontoplanMarkerAnvendteKonti::btnOkClick()
{
    fmErrorPanel->RydFejl();
    const bool marker = cbOmsaetning->isChecked() || cbBalance->isChecked();
    TKOVDate fraDato;
    try {
        // StoreText may throw on text that is no valid date, so it runs before the date is read.
        // The error is tied to the field by its object name, and the focus returns there.
        deFradato->StoreText();
        fraDato.Assign(deFradato->GetDate());
    } catch (const EKOVInvalidValue &E) {
        const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(deFradato->objectName(), E.Code, QString()));
        fmErrorPanel->VisFejlOgPanel(fejl.get(), TfmErrorPanel::tyFejl, true);
        deFradato->setFocus();
        return;
    }
    // The date matters for marking alone: with just the removal ticked an empty date passes, with
    // a use ticked it stops here before the server is called.
    if (marker && fraDato.IsEmpty()) {
        VisFejl(fmErrorPanel, DatoMangler);
        deFradato->setFocus();
        return;
    }
    if (!marker && !cbSlet->isChecked()) {
        done(Q27ModalResult::mrCancel);
        return;
    }

    TSystemKlasse *system = SystemKlasse();
    const int kontoplan = system->aktuelKontoplan();
    const int kreds = system->aktuelKredsnr();
    const int systemNummer = system->aktueltMedlemSystemNummer();
    TKontoplanFacadeCO *facade = system->kontoplanFacade();
    // Removal comes first, since run after the marking it would take the new marks away too. The
    // steps are separate calls, so when the marking is refused the removal has already been
    // carried out; pressing OK again with the same choices repeats both.
    if (cbSlet->isChecked()
        && !Trin([&] { facade->sletAlleEjendomsKontoAnvendtMarkering(kontoplan, kreds, systemNummer); }))
        return;
    if (marker && !Trin([&] {
            facade->saetEjendomsKontoAnvendtMarkering(
                kontoplan, kreds, systemNummer, &fraDato, cbOmsaetning->isChecked(), cbBalance->isChecked());
        }))
        return;
    done(Q27ModalResult::mrOk);
}

bool TfrmKontoplanMarkerAnvendteKonti::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
