/*
 * Prints or previews the form shown in the invoice entry, mails it as PDF, and mails a posted
 * invoice for the account card. The three ways share TFakturaUtilController::UdskrivFaktura, which
 * answers with a result and an error code or throws, and they turn a positive code or an exception
 * into a message on a panel. Both mail methods keep the same order on the system's one output
 * controller: clear its PDF files, output the form, then call SendPdfMail. The window's form is
 * borrowed, while forms and customers fetched here are released here.
 */
#include "modules/fakturering/forms/udskrift/FFaktureringUdskriv.h"

#include <QScopeGuard>

#include "controls/Q27Grid.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "kovtools/KOVDate.h"
#include "modules/fakturering/businessclasses/BlanketStateCO.h"
#include "modules/fakturering/businessclasses/KundeStateCO.h"
#include "modules/fakturering/controlclasses/FakturaUtilController.h"
#include "modules/fakturering/controlclasses/OpsaetningUdskrifterController.h"
#include "modules/fakturering/forms/FFakturering.h"
#include "modules/fakturering/forms/udskrift/FakturaUdskriftController.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "platform/Exception.h"

namespace {

// The customer's e-mail address is needed for the mail.
constexpr int kFejlIngenEmail = 1630530;

QString ArtOrd(int Type)
{
    // The word goes into the mail's subject, its text and the message on the panel. Another type
    // gives an empty word.
    switch (Type) {
    case TfrmFakturering::btOrdre:
        return QStringLiteral("ordre");
    case TfrmFakturering::btFaktura:
        return QStringLiteral("faktura");
    case TfrmFakturering::btKreditnota:
        return QStringLiteral("kreditnota");
    case TfrmFakturering::btTilbud:
        return QStringLiteral("tilbud");
    default:
        return {};
    }
}

} // namespace

TFaktureringUdskriv::TFaktureringUdskriv(TfrmFakturering &Vindue)
    : FVindue(Vindue)
{ }

TBlanketStateCO *TFaktureringUdskriv::BlanketTilUdskrift()
{
    FVindue.RydFejl();
    FVindue.grBlanketLinier->UpdateCurrentRow();
    // The form still belongs to the window, so the callers don't release it. They stop without a
    // message when it is null.
    return FVindue.AktuelBlanket();
}

void TFaktureringUdskriv::Udskriv(bool Preview)
{
    TBlanketStateCO *blanket = BlanketTilUdskrift();
    if (!blanket)
        return;
    const TTimeglas timeglas;
    int fejlKode = 0;
    bool udskrevet = false;
    try {
        // The last argument separates paper from mail: false here, true in the two methods that
        // send a PDF. The one before it tells whether the user lacks write access.
        udskrevet
            = TFakturaUtilController::UdskrivFaktura(blanket, fejlKode, Preview, !FVindue.HarSkriveAdgang(), false);
    } catch (const Exception &e) {
        // A queue that refused the job, or the server's refusal: nothing was marked printed.
        VisUdskriftFejl(FVindue.fmErrorPanel, e.Message());
        return;
    }
    // Three outcomes: true shows the form again and reports success, false with a positive code
    // shows that error, and false with code 0 says nothing.
    if (udskrevet) {
        // The id is copied first, because the window is about to show the form anew and the old
        // pointer isn't used after that.
        const QString id = blanket->ObjectID();
        FVindue.VisBlanketMedId(id);
        VisUdskriftInformation(FVindue.fmErrorPanel, UdskriftSendt);
    } else if (fejlKode > 0) {
        FVindue.VisFejlTekst(fejlKode);
    }
}

void TFaktureringUdskriv::SendPdf()
{
    TBlanketStateCO *blanket = BlanketTilUdskrift();
    if (!blanket)
        return;
    const TTimeglas timeglas;
    const QString art = ArtOrd(blanket->blanketType());
    // Only an order and an invoice have a number for the subject; for a credit note or an offer it
    // stays empty.
    const QString nummer = blanket->blanketType() == TfrmFakturering::btOrdre ? QString::number(blanket->ordreNummer())
        : blanket->blanketType() == TfrmFakturering::btFaktura                ? QString::number(blanket->fakturaNr())
                                                                              : QString();
    try {
        TSystemKlasse *system = SystemKlasse();
        TOpsaetningUdskrifterController *udskrivning = system->udskriftController();
        // Done before the output, so that files left by an earlier one on the same controller
        // don't go with this mail.
        udskrivning->ClearPdfFiles();
        int fejlKode = 0;
        if (!TFakturaUtilController::UdskrivFaktura(blanket, fejlKode, false, !FVindue.HarSkriveAdgang(), true)) {
            // The error code goes first, and the controller's own text is used only without one.
            // If both are missing, the method ends silently.
            if (fejlKode > 0)
                FVindue.VisFejlTekst(fejlKode);
            else if (!udskrivning->LastOutputError().isEmpty())
                VisUdskriftFejl(FVindue.fmErrorPanel, udskrivning->LastOutputError());
            return;
        }
        // An invoice 118 to "Skovly" gives the subject "Skovly faktura 118".
        const QString emne = blanket->navn() + QLatin1Char(' ') + art + QLatin1Char(' ') + nummer;
        TKundeStateCO *kunde = TFakturaUtilController::HentKunde(true, blanket->kundeNr());
        // Releases the customer on every way out, also on the return for a missing address and
        // when the mail throws.
        const auto frigiv = qScopeGuard([kunde] { TKOVForretningsKlasse::Free(kunde); });
        // A customer not found and an address of nothing but spaces both count as no address.
        if (!kunde || kunde->emailAdresse1().trimmed().isEmpty()) {
            FVindue.VisFejlTekst(kFejlIngenEmail);
            return;
        }
        const QString afsender = system->aktueltMedlem() ? system->aktueltMedlem()->medlemNavn() : QString();
        const QString adresse = kunde->emailAdresse1().trimmed();
        if (udskrivning->SendPdfMail(
                emne, TOpsaetningUdskrifterController::MailTekst(art), afsender, QString(), adresse, adresse))
            VisUdskriftInformation(FVindue.fmErrorPanel, art + QStringLiteral(" vedhæftet ny mail..."));
        else
            VisUdskriftFejl(FVindue.fmErrorPanel, udskrivning->LastOutputError());
    } catch (const Exception &e) {
        VisUdskriftFejl(FVindue.fmErrorPanel, e.Message());
    }
}

void TFaktureringUdskriv::SendFakturaPdf(TfmErrorPanel *Panel, int FakturaNr, int FraDato, int TilDato)
{
    // There is no invoice window here: errors go to Panel, and write access is asked of
    // HarOpdateringsAdgang. The try also covers the two lookups, so their exceptions end on the
    // panel too.
    try {
        TKOVDate fra;
        TKOVDate til;
        fra.SetAsInteger(FraDato);
        til.SetAsInteger(TilDato);
        TBlanketStateCO *blanket = TFakturaUtilController::HentBlanket(FakturaNr, &fra, &til);
        // Unlike the form in SendPdf this one was fetched for the call, so it is released here.
        const auto frigivBlanket = qScopeGuard([blanket] { TKOVForretningsKlasse::Free(blanket); });
        if (!blanket)
            return;
        TSystemKlasse *system = SystemKlasse();
        TOpsaetningUdskrifterController *udskrivning = system->udskriftController();
        udskrivning->ClearPdfFiles();
        const QString emne = blanket->navn() + QStringLiteral(" Faktura ") + QString::number(blanket->fakturaNr());
        const QString afsender = system->aktueltMedlem() ? system->aktueltMedlem()->medlemNavn() : QString();
        // Without the customer's address the mail program asks for it; the form's name stands as recipient.
        QString adresse;
        // With an address on the customer, both modtager and adresse become that address. Without
        // one, modtager stays the name on the form and adresse is empty.
        QString modtager = blanket->navn();
        if (TKundeStateCO *kunde = TFakturaUtilController::HentKunde(false, blanket->kundeNr())) {
            // The text is copied before the customer is released on the next line.
            adresse = kunde->emailAdresse1().trimmed();
            TKOVForretningsKlasse::Free(kunde);
            if (!adresse.isEmpty())
                modtager = adresse;
        }
        int fejlKode = 0;
        if (!TFakturaUtilController::UdskrivFaktura(
                blanket, fejlKode, false, !HarOpdateringsAdgang(QLatin1Char('E'), false), true)) {
            // A refusal without a code ends silently, and no mail is opened.
            if (fejlKode > 0)
                TfrmQ27::VisFejl(Panel, fejlKode);
            return;
        }
        if (udskrivning->SendPdfMail(emne, TOpsaetningUdskrifterController::MailTekst(QStringLiteral("faktura")),
                afsender, QString(), modtager, adresse))
            VisUdskriftInformation(Panel, QStringLiteral("Faktura vedhæftet ny mail..."));
        else
            VisUdskriftFejl(Panel, udskrivning->LastOutputError());
    } catch (const Exception &e) {
        VisUdskriftFejl(Panel, e.Message());
    }
}
