// The dialogs that the task selection's menu items open (property chooser, logo, distribution pictures,
// the tax authority's annual statement, notes) and the property's logo in the window.

#include <QLabel>
#include <QPixmap>
#include <QScopeGuard>

#include "controls/Q27ModulDialoger.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27Panel.h"
#include "controls/Q27RadioButton.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/bestillingsmodul/forms/FAarsOpgoerelseSkat.h"
#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"
#include "modules/fakturering/businessclasses/LogoStateCO.h"
#include "modules/fakturering/forms/FIndlaesLogo.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/kasseregistrering/forms/FKontokort.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/main/EjetObjektListe.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FOpgavevalg.h"
#include "modules/main/forms/FOpgavevalgIntern.h"
#include "modules/main/forms/FVaelgEjendom.h"
#include "modules/notater/businessclasses/NotatKaldParametre.h"
#include "modules/opgoerelse/businessclasses/OpgavevalgStateCO.h"
#include "modules/opgoerelse/forms/BilledController.h"
#include "modules/opgoerelse/forms/FKontrolUdfald.h"
#include "modules/opgoerelse/forms/FOpgaveOversigt.h"
#include "modules/opgoerelse/forms/FOpgoerelseStatusBillede.h"
#include "modules/opgoerelse/forms/FSupplerendeOpgoerelseTilvalg.h"

using namespace opgavevalg;

namespace {

// The property's choice of logo: a level letter and the logo's number.
const char *const kLogoNoegle = "LOGO_OPGAVEVALG";

} // namespace

// ---------------------------------------------------------------------------------------------------
// Property chooser, distribution pictures, annual statement

void TfrmOpgavevalg::mniVaelgEjendomClick()
{
    TSystemKlasse *system = SystemKlasse();
    int kreds = 0;
    int nummer = 0;
    int type = 0;
    if (!system || !VaelgEjendom(kreds, nummer, type))
        return;
    const TMedlemsoplysningerStateCO *medlem = system->aktueltMedlem();
    // District and number must both match before the choice counts as unchanged: property 12 in
    // district 3 is not property 12 in district 4.
    if (medlem && medlem->ejendomsNummer() == nummer && system->aktuelKredsnr() == kreds)
        return;
    // User type, district and number field are set before the two requests are posted, so that
    // their handlers find the new choice in place.
    system->SetaktuelBrugertype(type);
    system->SelectKreds(kreds, system->aktuelKontoplan());
    edEjendom->setText(QString::number(nummer));
    FStatusseddelTilbudt = false;
    reqNyEjendom->PostRequest(nullptr);
    reqOpbygBillede->PostRequest(nullptr);
}

void TfrmOpgavevalg::mniTilvalgAfFordelingsbillederClick()
{
    VisSupplerendeOpgoerelseTilvalg(QStringLiteral("&OK"));
}

void TfrmOpgavevalg::mniAarsopgoerelsefraSKATClick()
{
    const TSystemKlasse *system = SystemKlasse();
    if (system)
        TfrmAarsOpgoerelseSkat::VisAarsOpgoerelseSkat(system->opgaveValgFradato(), system->opgaveValgTildato());
}

// ---------------------------------------------------------------------------------------------------
// Logo

bool TfrmOpgavevalg::HentLogo(int KredsNummer, int SystemNummer, int Nummer, QByteArray &Billede)
{
    // The zeros among the arguments pick the level: (3, 17, 4) asks for logo 4 of a property, (3,
    // 0, 4) for the district's and (0, 0, 4) for the country's. The system object must exist,
    // which VisLogo has checked by then. Billede is written only when the result is true.
    TFaktureringFacadeCO *facade = SystemKlasse()->faktureringFacade();
    TEjetObjektListe logoer;
    try {
        logoer.reset(facade->hentLogoer(KredsNummer, SystemNummer, Nummer));
    } catch (const EReconnected &) {
        // The new session answers, but a list fetched across the reconnection is not trusted.
        const TEjetObjektListe igen(facade->hentLogoer(KredsNummer, SystemNummer, Nummer));
        // To VisLogo this is the same as no picture, so it goes on to the next level if there is
        // one.
        return false;
    }
    // A null list, an empty list and a first object of another type all end as a null pointer and
    // count as no logo.
    const auto *foerste
        = logoer && logoer->Count() > 0 ? dynamic_cast<const TLogoStateCO *>(logoer->Items(0)) : nullptr;
    if (!foerste || foerste->logo().isEmpty())
        return false;
    // foerste points into the list, so the bytes are taken over while logoer still holds it.
    Billede = foerste->logo();
    return true;
}

void TfrmOpgavevalg::SaetLogo(const QImage &Billede)
{
    FLogo = Billede;
    // From here on VisLogo shows the kept picture without asking the server.
    FLogoIndlaest = true;
    logo->setPixmap(QPixmap::fromImage(FLogo));
}

void TfrmOpgavevalg::VisLogo()
{
    TSystemKlasse *system = SystemKlasse();
    const TMedlemsoplysningerStateCO *medlem = system ? system->aktueltMedlem() : nullptr;
    if (!medlem)
        return;
    // Code that changes the choice of logo must clear this flag or call SaetLogo, as mniLogoClick
    // does; otherwise the old picture stays.
    if (FLogoIndlaest) {
        logo->setPixmap(QPixmap::fromImage(FLogo));
        return;
    }
    const int systemNummer = medlem->systemNummer();
    QString vaerdi;
    MedGenforsoeg([&] {
        system->stamoplysningerFacade()->readStringConfig(systemNummer, QString::fromLatin1(kLogoNoegle), vaerdi);
        return 0;
    });
    // With no stored choice, or one shorter than two characters, the district's logo 0 is used.
    // Otherwise the first character is the level and up to two digits follow: "E12" gives level E
    // and number 12, "L5" gives L and 5. Text that is not a number gives 0.
    QChar niveau = QLatin1Char('K');
    int nummer = 0;
    if (vaerdi.size() >= 2) {
        niveau = vaerdi.at(0);
        nummer = vaerdi.mid(1, 2).toInt();
    }
    const int kreds = system->aktuelKredsnr();
    QByteArray bytes;
    bool fundet = false;
    // Any letter other than E and K is treated as the country's level.
    if (niveau == QLatin1Char('E'))
        fundet = HentLogo(kreds, systemNummer, nummer, bytes);
    else if (niveau == QLatin1Char('K'))
        fundet = HentLogo(kreds, 0, nummer, bytes);
    else
        fundet = HentLogo(0, 0, nummer, bytes);
    // Without a picture the property's logo gives way to the district's logo 0, and that to the country's.
    if (!fundet && niveau == QLatin1Char('E')) {
        niveau = QLatin1Char('K');
        fundet = HentLogo(kreds, 0, 0, bytes);
    } else if (!fundet && niveau == QLatin1Char('K')) {
        niveau = QLatin1Char('L');
        fundet = HentLogo(0, 0, 0, bytes);
    }
    // Still at K means that the property had no picture and neither had the district. For district
    // 3 and system number 17, "E4" can thus try (3, 17, 4), (3, 0, 0) and (0, 0, 0). Starting from
    // "K4" the level has already moved to L, so the country is not asked twice.
    if (!fundet && niveau == QLatin1Char('K'))
        fundet = HentLogo(0, 0, 0, bytes);
    QImage billede;
    // Bytes that cannot be read as a picture leave FLogo and its flag untouched, so the next call
    // asks the server again.
    if (fundet && IndlaesLogoBillede(billede, bytes) && !billede.isNull())
        SaetLogo(billede);
}

void TfrmOpgavevalg::OpdaterLogo()
{
    const bool vis = SkalViseLogo();
    if (vis)
        VisLogo();
    // Must follow VisLogo, which may set FLogoIndlaest. The two panels below depend on vis alone,
    // not on whether a picture was found.
    logo->setVisible(vis && FLogoIndlaest);
    if (vis) {
        panSkat->hide();
        panDrift->hide();
    } else {
        panSkat->show();
        panDrift->show();
    }
}

void TfrmOpgavevalg::mniViskontokortClick()
{
    GemOpgavevalg(true, true);
    TKontoStateCO *konto = CreateNew<TKontoStateCO>();
    // Frees the account object on every way out, also when VisKontokort throws.
    const auto frigiv = qScopeGuard([konto] { konto->Free(); });
    TfrmKontokort::VisKontokort(this, nullptr, false, konto, nullptr, -1, -1, true);
}

void TfrmOpgavevalg::mniKontrolleroversigtClick()
{
    QString billede;
    TfrmKontrolUdfald::VisKontrolleroversigt(this, true, QString(), 0, 0, 0, true, billede, nullptr);
    // The overview hands back a picture name through billede; empty means that there is nothing to
    // open.
    if (!billede.isEmpty())
        TBilledController::AabnBillede(billede);
}

void TfrmOpgavevalg::mniOpgaveOversigtClick()
{
    // Remembered before the overview opens, because the choice is fetched again afterwards and the
    // old state is needed for the comparison below.
    const bool skat = cbSkatIBrug->isChecked();
    const bool drift = cbDriftIBrug->isChecked();
    const bool likv = cbLikvIBrug->isChecked();
    fmErrorPanel->RydAlt();
    if (!TfrmOpgaveOversigt::VisOpgaveOversigt(this, 20, fmErrorPanel))
        return;
    FStatusseddelTilbudt = false;
    // The choice is fetched first, since Valg is read further down to see what changed in the
    // overview.
    HentOpgavevalg(true);
    OpbygOpgoerelsesMenu();
    OpdaterOverskrift();
    // A statement area taken into use there shows the pictures it touched.
    const TOpgavevalgStateCO *valg = Valg();
    // Only a change from off to on counts. If drift was unchecked and is now in use, the view
    // moves from VAT only to the touched pictures; an area that was on already, or was switched
    // off, leaves the view alone.
    if (valg && rbVisKunMoms->isChecked()
        && ((valg->skatIBrug() && !skat) || (valg->driftIBrug() && !drift) || (valg->likvIBrug() && !likv)))
        rbVisBeroertBeregn->setChecked(true);
    MarkerOpgave(2);
    reqOpbygBillede->PostRequest(nullptr);
}

void TfrmOpgavevalg::mniTilstandeOversigtClick()
{
    const TSystemKlasse *system = SystemKlasse();
    if (!system)
        return;
    TKOVDate fra;
    TKOVDate til;
    fra.SetAsInteger(system->opgaveValgFradato());
    til.SetAsInteger(system->opgaveValgTildato());
    QString billede;
    TfrmOpgoerelseStatusBillede::VisTilstandeOversigt(this, fra, til, true, billede);
    if (!billede.isEmpty())
        TBilledController::AabnBillede(billede);
}

void TfrmOpgavevalg::mniNotaterClick()
{
    // Checked before the parameter object is created; without a registered notes dialog the menu
    // item does nothing.
    if (!TModulDialoger::ErRegistreret(TModulDialog::Notater))
        return;
    auto *parametre = TNotatKaldParametreCO::ForOpgavevalget(generel::Opgavetyper::FAERDIGGOERELSE);
    const auto frigiv = qScopeGuard([parametre] { parametre->Free(); });
    TModulDialoger::VisNotater(this, parametre, fmErrorPanel, 20, 5);
}

void TfrmOpgavevalg::mniLogoClick()
{
    TSystemKlasse *system = SystemKlasse();
    const TMedlemsoplysningerStateCO *medlem = system ? system->aktueltMedlem() : nullptr;
    if (!medlem)
        return;
    QImage billede;
    int systemNummer = 0;
    int kreds = 0;
    int nummer = 0;
    // Closed with "L&uk", the choice stays as it was.
    if (!VaelgLogo(this, billede, systemNummer, kreds, nummer))
        return;
    const QString noegle = QString::fromLatin1(kLogoNoegle);
    // A confirmed choice without a picture removes the logo: an empty value is stored, which
    // VisLogo reads as the district's logo 0. The flag has to be cleared before OpdaterLogo, or
    // VisLogo would put the old picture back.
    if (billede.isNull()) {
        MedGenforsoeg([&] {
            system->stamoplysningerFacade()->writeStringConfig(medlem->systemNummer(), noegle, QString());
            return 0;
        });
        FLogoIndlaest = false;
        logo->clear();
        OpdaterLogo();
        return;
    }
    if (nummer <= 0)
        return;
    // The system number is tested first, as a property's logo is fetched with a district number
    // too. With number 4, system 17 and district 3 give "E4", system 0 and district 3 give "K4",
    // and two zeros give "L4", the form VisLogo takes apart.
    const QChar niveau = systemNummer > 0 ? QLatin1Char('E') : kreds > 0 ? QLatin1Char('K') : QLatin1Char('L');
    MedGenforsoeg([&] {
        system->stamoplysningerFacade()->writeStringConfig(
            medlem->systemNummer(), noegle, niveau + QString::number(nummer));
        return 0;
    });
    // Comes after the write, so a write that throws leaves the shown logo as it was. Keeping the
    // picture here spares OpdaterLogo a fetch.
    SaetLogo(billede);
    OpdaterLogo();
}
