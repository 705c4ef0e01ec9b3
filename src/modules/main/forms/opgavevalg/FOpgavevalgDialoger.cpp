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
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/OpgavevalgInterface.h"
#include "modules/main/Q27CorbaFacade.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FVaelgEjendom.h"
#include "modules/main/forms/ModulTjenester.h"
#include "modules/main/forms/opgavevalg/FOpgavevalg.h"
#include "modules/main/forms/opgavevalg/FOpgavevalgIntern.h"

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
    // A property number counts only together with its district, so both must match before the
    // choice is taken as the property already open. The same number in another district goes on.
    const TMedlemsoplysningerStateCO *medlem = system->aktueltMedlem();
    if (medlem && medlem->ejendomsNummer() == nummer && system->aktuelKredsnr() == kreds)
        return;
    system->SetaktuelBrugertype(type);
    system->SelectKreds(kreds, system->aktuelKontoplan());
    edEjendom->setText(QString::number(nummer));
    // TjekStatusseddel makes no offer while this flag is set, so it is cleared to give the new
    // property an offer of its own.
    FStatusseddelTilbudt = false;
    reqNyEjendom->PostRequest(nullptr);
    reqOpbygBillede->PostRequest(nullptr);
}

void TfrmOpgavevalg::mniTilvalgAfFordelingsbillederClick()
{
    // The answer is not used here, as the menu item only opens the chooser.
    // StartSupplerendeOpgoerelse opens the same one and does depend on the answer.
    if (const auto &tilvalg = Tjeneste<TVisSupplerendeOpgoerelseTilvalg>())
        tilvalg(QStringLiteral("&OK"));
}

void TfrmOpgavevalg::mniAarsopgoerelsefraSKATClick()
{
    const TSystemKlasse *system = SystemKlasse();
    const auto &vis = Tjeneste<TVisAarsOpgoerelseSkat>();
    if (system && vis)
        vis(system->opgaveValgFradato(), system->opgaveValgTildato());
}

// ---------------------------------------------------------------------------------------------------
// Logo

bool TfrmOpgavevalg::HentLogo(int KredsNummer, int SystemNummer, int Nummer, QByteArray &Billede)
{
    // Billede is written only when a non-empty picture arrives. On a false return it keeps its
    // former content, so VisLogo can pass the same array from level to level.
    const auto &hent = Tjeneste<THentFoersteLogo>();
    if (!hent)
        return false;
    QByteArray foerste;
    try {
        // The repeat is this screen's own, which finds none.
        const TQ27CorbaFacade::TNoReadAgain enGang;
        foerste = hent(KredsNummer, SystemNummer, Nummer);
    } catch (const EReconnected &) {
        // The new session answers, but a list fetched across the reconnection is not trusted.
        hent(KredsNummer, SystemNummer, Nummer);
        // For the caller this equals a missing picture, so VisLogo tries the next level if there
        // is one.
        return false;
    }
    if (foerste.isEmpty())
        return false;
    Billede = foerste;
    return true;
}

// Keeps the picture as well as showing it: with FLogoIndlaest set, later calls of VisLogo draw
// FLogo without asking the server.
void TfrmOpgavevalg::SaetLogo(const QImage &Billede)
{
    FLogo = Billede;
    FLogoIndlaest = true;
    logo->setPixmap(QPixmap::fromImage(FLogo));
}

void TfrmOpgavevalg::VisLogo()
{
    TSystemKlasse *system = SystemKlasse();
    const TMedlemsoplysningerStateCO *medlem = system ? system->aktueltMedlem() : nullptr;
    if (!medlem)
        return;
    // When the search finds no picture the flag stays false, so the next call goes through the
    // whole search again.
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
    // A setting shorter than two characters leaves these defaults, which ask for the district's
    // logo 0.
    QChar niveau = QLatin1Char('K');
    int nummer = 0;
    if (vaerdi.size() >= 2) {
        // The first character is the level and up to two digits after it the number: "E12" gives E
        // and 12, "K3" gives K and 3. Text that is not a number becomes 0 in toInt.
        niveau = vaerdi.at(0);
        nummer = vaerdi.mid(1, 2).toInt();
    }
    const int kreds = system->aktuelKredsnr();
    QByteArray bytes;
    bool fundet = false;
    // The level decides which keys are sent: E sends district and property, K the district with
    // property 0, and any other letter 0 for both.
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
        // Moving on to L keeps the last test below from asking for the country's logo a second
        // time.
        niveau = QLatin1Char('L');
        fundet = HentLogo(0, 0, 0, bytes);
    }
    // The level is still K here only when the search began at E and the district's logo 0 was
    // missing too. "E12" thus tries the property's 12, the district's 0 and last the country's 0.
    if (!fundet && niveau == QLatin1Char('K'))
        fundet = HentLogo(0, 0, 0, bytes);
    QImage billede;
    const auto &indlaes = Tjeneste<TIndlaesLogoBillede>();
    // Bytes that cannot be read as a picture count as none: FLogoIndlaest stays false, and
    // OpdaterLogo then hides the label.
    if (fundet && indlaes && indlaes(billede, bytes) && !billede.isNull())
        SaetLogo(billede);
}

void TfrmOpgavevalg::OpdaterLogo()
{
    const bool vis = SkalViseLogo();
    if (vis)
        VisLogo();
    // Must come after VisLogo, which may have set FLogoIndlaest just now.
    logo->setVisible(vis && FLogoIndlaest);
    if (vis) {
        panSkat->hide();
        panDrift->hide();
    } else {
        panSkat->show();
        panDrift->show();
    }
    // The show() calls above may bring back panels that the side browser covers, so this has to be
    // the last step.
    SkjulUnderSidepanel();
}

void TfrmOpgavevalg::mniViskontokortClick()
{
    GemOpgavevalg(true, true);
    if (const auto &kontokort = Tjeneste<TVisTomtKontokort>())
        kontokort(this);
}

void TfrmOpgavevalg::mniKontrolleroversigtClick()
{
    const auto &oversigt = Tjeneste<TVisKontrolleroversigt>();
    if (!oversigt)
        return;
    QString billede;
    oversigt(this, billede);
    // The overview hands back a picture name through billede; if it is left empty, no picture is
    // opened.
    if (const auto &aabn = Tjeneste<TAabnBillede>(); !billede.isEmpty() && aabn)
        aabn(billede);
}

void TfrmOpgavevalg::mniOpgaveOversigtClick()
{
    // Read before the overview opens, since HentOpgavevalg below loads the choice anew and the
    // comparison needs the areas as they were.
    const bool skat = cbSkatIBrug->isChecked();
    const bool drift = cbDriftIBrug->isChecked();
    const bool likv = cbLikvIBrug->isChecked();
    fmErrorPanel->RydAlt();
    const auto &oversigt = Tjeneste<TVisOpgaveOversigt>();
    if (!oversigt || !oversigt(this, 20, fmErrorPanel))
        return;
    FStatusseddelTilbudt = false;
    HentOpgavevalg(true);
    OpbygOpgoerelsesMenu();
    OpdaterOverskrift();
    // A statement area taken into use there shows the pictures it touched.
    const IOpgavevalg *valg = Valg();
    // If drift was false before the overview and driftIBrug() is true after the reload, the view
    // leaves "only VAT". An area that was switched off has no such effect.
    if (valg && rbVisKunMoms->isChecked()
        && ((valg->skatIBrug() && !skat) || (valg->driftIBrug() && !drift) || (valg->likvIBrug() && !likv)))
        rbVisBeroertBeregn->setChecked(true);
    MarkerOpgave(2);
    reqOpbygBillede->PostRequest(nullptr);
}

void TfrmOpgavevalg::mniTilstandeOversigtClick()
{
    const TSystemKlasse *system = SystemKlasse();
    const auto &oversigt = Tjeneste<TVisTilstandeOversigt>();
    if (!system || !oversigt)
        return;
    TKOVDate fra;
    TKOVDate til;
    fra.SetAsInteger(system->opgaveValgFradato());
    til.SetAsInteger(system->opgaveValgTildato());
    QString billede;
    oversigt(this, fra, til, billede);
    if (const auto &aabn = Tjeneste<TAabnBillede>(); !billede.isEmpty() && aabn)
        aabn(billede);
}

void TfrmOpgavevalg::mniNotaterClick()
{
    const auto &parametreFor = Tjeneste<TNotatParametreForOpgavevalget>();
    if (!TModulDialoger::ErRegistreret(TModulDialog::Notater) || !parametreFor)
        return;
    TKOVForretningsKlasse *parametre = parametreFor();
    // The parameter object is this method's to free. The guard does so after VisNotater has
    // returned, and also if it throws.
    const auto frigiv = qScopeGuard([parametre] { TKOVForretningsKlasse::Free(parametre); });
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
    const auto &vaelg = Tjeneste<TVaelgLogo>();
    if (!vaelg || !vaelg(this, billede, systemNummer, kreds, nummer))
        return;
    const QString noegle = QString::fromLatin1(kLogoNoegle);
    // An accepted choice with a null picture removes the property's own choice of logo instead of
    // storing one.
    if (billede.isNull()) {
        MedGenforsoeg([&] {
            system->stamoplysningerFacade()->writeStringConfig(medlem->systemNummer(), noegle, QString());
            return 0;
        });
        // With the flag still set, VisLogo would draw the old FLogo again; cleared, it reads the
        // setting and searches anew.
        FLogoIndlaest = false;
        logo->clear();
        OpdaterLogo();
        return;
    }
    // Without a positive number nothing is written, and the logo on screen stays.
    if (nummer <= 0)
        return;
    // The narrowest key that is set wins: systemNummer 0, kreds 12 and nummer 3 give level K and
    // the setting "K3", which VisLogo splits again when it reads it.
    const QChar niveau = systemNummer > 0 ? QLatin1Char('E') : kreds > 0 ? QLatin1Char('K') : QLatin1Char('L');
    MedGenforsoeg([&] {
        system->stamoplysningerFacade()->writeStringConfig(
            medlem->systemNummer(), noegle, niveau + QString::number(nummer));
        return 0;
    });
    // Set before OpdaterLogo, so that the VisLogo in there finds the picture loaded and makes no
    // call to the server.
    SaetLogo(billede);
    OpdaterLogo();
}
