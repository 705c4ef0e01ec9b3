/*
 * Asks for a property number and has the server copy that property's account relations to the
 * current property. OK drives the whole sequence: the number is looked up first, then the copy is
 * sent unconfirmed, and only if warnings come back is each one shown and the copy sent again as
 * confirmed. Errors go to the panel and leave the dialog open.
 */
#include "modules/kasseregistrering/forms/import/FKopierKontorelationer.h"

#include <memory>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "controls/Q27Layout.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/bankdata/businessclasses/BankdataFacadeCO.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

TfrmKopierKontorelationer::TfrmKopierKontorelationer(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmKopierKontorelationer"));
    setWindowTitle(QStringLiteral("Kopier Kontorelationer"));
    setProperty("HelpContext", HelpContext);

    Build(this,
        Column({
            Row({Label(QStringLiteral("Kopier fra")), Field("ejendomsnr.", Q27_CONTROL(edEjendom).MinimumWidth(80)),
                Stretch()}),
            Field("Ejendommens navn", Q27_CONTROL(laMedlemNavn).MinimumWidth(260)),
            Row({Stretch(), Q27_CONTROL(pbOk).Caption("OK").Default(),
                Q27_CONTROL(pbAnnuller).Caption("Ann&uller").NoAutoDefault(),
                Q27_CONTROL(pbHjaelp).Caption("&Hjælp").NoAutoDefault()}),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
        }));
    // Six digits at most give 999999, which fits an int, so toInt cannot overflow. An empty field
    // passes the validator and reads as 0, which KontrollerEjendom answers with FejlUkendtEjendom.
    edEjendom->setMaxLength(6);
    edEjendom->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edEjendom));
    fmErrorPanel->SkjulPanel();
    connect(pbOk, &QPushButton::clicked, this, [this] { pbOkClick(); });
    connect(pbAnnuller, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    connect(pbHjaelp, &QPushButton::clicked, this, [] { SystemKlasse()->ShowHelp(HelpContext); });
    SetFirstControl(edEjendom);
}

bool TfrmKopierKontorelationer::KopierKontorelationer(QWidget *Owner)
{
    const std::unique_ptr<TfrmKopierKontorelationer> dialog(TfrmQ27Dialog::Create<TfrmKopierKontorelationer>(Owner));
    return dialog->exec() == Q27ModalResult::mrOk;
}

// The old name is cleared first, so a failed check never leaves the name of an earlier number
// beside the new one.
bool TfrmKopierKontorelationer::KontrollerEjendom()
{
    fmErrorPanel->RydFejl();
    laMedlemNavn->clear();
    TSystemKlasse *system = SystemKlasse();
    const int nummer = edEjendom->text().trimmed().toInt();
    const TMedlemsoplysningerStateCO *aktuel = system->aktueltMedlem();
    // Comparing with the current property comes before the look-up, so its own number is refused
    // without a server call.
    if (nummer >= 1 && aktuel && nummer == aktuel->ejendomsNummer()) {
        VisFejl(fmErrorPanel, FejlSammeEjendom);
        return false;
    }
    TMedlemsoplysningerStateCO *medlem = nullptr;
    // The server refuses the look-up of a number that no property of the district has.
    if (nummer >= 1) {
        // Only EKOVSaveException is turned into the unknown-property error; another exception
        // leaves the method.
        try {
            const TTimeglas timeglas;
            medlem = MedGenforsoeg([&] {
                return system->stamoplysningerFacade()->hentStamoplysninger(system->aktuelKredsnr(), nummer, false);
            });
        } catch (const EKOVSaveException &) {
            medlem = nullptr;
        }
    }
    if (!medlem) {
        VisFejl(fmErrorPanel, FejlUkendtEjendom);
        return false;
    }
    // The name has to be read before the object is released on the next line.
    laMedlemNavn->setText(medlem->medlemNavn());
    TKOVForretningsKlasse::Free(medlem);
    return true;
}

bool TfrmKopierKontorelationer::Kopier(bool Bekraeftet, std::unique_ptr<TMultiError> &Advarsler)
{
    TSystemKlasse *system = SystemKlasse();
    const int nummer = edEjendom->text().trimmed().toInt();
    return KaldOgVisFejl(fmErrorPanel, [&] {
        const TTimeglas timeglas;
        MedGenforsoeg([&] {
            // Declared inside the repeated call, so that each attempt starts from null and its
            // list replaces the one before in Advarsler.
            TMultiError *modtaget = nullptr;
            system->bankdataFacade()->kopierKontorelationer(modtaget, nummer, Bekraeftet, system->aktuelKontoplan(),
                system->aktuelKredsnr(), system->aktueltMedlemSystemNummer());
            Advarsler.reset(modtaget);
        });
    });
}

void TfrmKopierKontorelationer::pbOkClick()
{
    if (!KontrollerEjendom() || fmErrorPanel->HarFejl())
        return;
    std::unique_ptr<TMultiError> advarsler;
    if (!Kopier(false, advarsler))
        return;
    // Without warnings the first call counts as the copy, and the dialog closes with no second
    // one.
    if (advarsler && advarsler->Count() > 0) {
        TSystemKlasse *system = SystemKlasse();
        for (int i = 0; i < advarsler->Count(); ++i) {
            TKOVError *advarsel = advarsler->GetError(i);
            system->GetErrorText(advarsel);
            QString tekst = advarsel->Text();
            // Pairs are folded to a single CR before each CR is expanded, so existing pairs are
            // not doubled: "a\r\nb\rc" becomes "a\rb\rc" and then "a\r\nb\r\nc".
            tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\r")).replace(u'\r', QStringLiteral("\r\n"));
            // One answer other than OK stops everything: the confirmed copy is not sent and the
            // dialog stays open for another number.
            if (ShowKOVMessageBox(tekst, windowTitle(), KOVMessageBox::MB_OKCANCEL | KOVMessageBox::MB_ICONEXCLAMATION)
                != KOVMessageBox::IDOK)
                return;
        }
        std::unique_ptr<TMultiError> igen;
        if (!Kopier(true, igen))
            return;
    }
    done(Q27ModalResult::mrOk);
}

bool TfrmKopierKontorelationer::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
