// The voucher-link commands of the cash-book screen: a typed link, the link of the posting above, the
// archive document's link added or removed, the voucher opened, found at the outside source or matched
// with the archive; and the calculator.

#include <memory>

#include <QApplication>
#include <QScopeGuard>

#include "controls/FStdTexboxDialog.h"
#include "controls/Q27Grid.h"
#include "controls/Q27Lommeregner.h"
#include "controls/Util.h"
#include "controls/WebbrowserController.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/kasseregistrering/forms/FKasseregistrering.h"
#include "modules/kasseregistrering/forms/framePosteringsGrid.h"
#include "modules/main/MultiError.h"
#include "modules/main/SystemKlasse.h"

namespace {

constexpr int FejlIngenSamtykke = 1610210;
constexpr int AdvarselLinkFraArkiv = 1610199;
constexpr int AdvarselIngenBilagOver = 1610883;
constexpr int AdvarselLinkIkkeFjernet = 1610882;
// Voucher numbers from here on are archive vouchers.
constexpr int FoersteArkivbilag = 10000;

TKasseregistreringFacadeCO &KasseregistreringFacade()
{
    return *SystemKlasse()->kasseregistreringFacade();
}

// Builds the warning from its code and shows it. The error object belongs to this function and is
// deleted when it returns. Parametre carries the values for the text, such as the voucher number.
void VisAdvarsel(TfmErrorPanel *Panel, int Kode, const QStringList &Parametre = {})
{
    const std::unique_ptr<TKOVError> advarsel(TKOVError::CreateFmt(QString(), Kode, QString(), Parametre));
    Panel->VisFejl(advarsel.get(), TfmErrorPanel::tyAdvarsel, false);
}

} // namespace

// The last step of the link commands that change the posting in memory first. The posting is read
// again after the call, also when a failure was shown as a warning, so that the line shows the
// link the server holds and not the one that was tried.
void TfrmKasseregistrering::GemLinkOgGenlaes(TEksternposteringStateCO *Postering)
{
    KaldOgVisFejl(frameErrorPanel,
        [Postering] { EnGangTil([Postering] { KasseregistreringFacade().saveUrlPaaPostering(Postering); }); },
        {.Ryd = true, .Som = TfmErrorPanel::tyAdvarsel, .KastUdenFejl = false});
    GenlaesPostering(Postering);
}

void TfrmKasseregistrering::IndsaetLinkTilBilag()
{
    TEksternposteringStateCO *postering = AktuelPostering();
    // Without a basic account above 0 the posting gets no link, and the command ends silently.
    if (!postering || postering->kontoGrundkonto() <= 0)
        return;
    // A link with origin D draws a warning but does not stop the command; the user can still
    // replace it in the dialog that follows.
    if (postering->urlOprindelse() == QLatin1Char('D') && !postering->url().trimmed().isEmpty())
        VisAdvarsel(frameErrorPanel, AdvarselLinkFraArkiv);
    QString link = postering->url();
    if (TfrmStdTexboxDialog::VisStdTekstboksDialog(
            this, QStringLiteral("Link:"), QStringLiteral("Indtast link til bilag (IKKE pelvar)"), link, 400, 70120000)
        != QDialog::Accepted)
        return;
    // Compared without surrounding blanks: a link that only gained a space is not sent to the
    // server.
    if (link.trimmed() == postering->url().trimmed())
        return;
    postering->Seturl(link);
    // Origin B goes with a link that has been typed. When the user empties the field, the origin
    // is left as it was and only the empty link is saved.
    if (!postering->url().trimmed().isEmpty())
        postering->SeturlOprindelse(QLatin1Char('B'));
    GemLinkOgGenlaes(postering);
}

void TfrmKasseregistrering::KopierLinkFraOvenstaaende()
{
    TEksternposteringStateCO *postering = AktuelPostering();
    if (!postering || postering->kontoGrundkonto() <= 0)
        return;
    const TEksternposteringStateCO *over = PosteringOver(postering);
    // With no posting above, or none with a link there, nothing is copied and no message is given.
    if (!over || over->url().trimmed().isEmpty())
        return;
    // Only a link that belongs to an archive voucher is copied: number 9999 above gives the
    // warning, 10000 is accepted.
    if (over->bilagPostering() < FoersteArkivbilag) {
        VisAdvarsel(frameErrorPanel, AdvarselIngenBilagOver);
        return;
    }
    const QString link = over->url().trimmed();
    if (link == postering->url().trimmed())
        return;
    postering->Seturl(link);
    // The voucher number follows the link, so that the two name the same voucher on this posting
    // as on the one above.
    postering->SetbilagPostering(over->bilagPostering());
    if (!link.isEmpty())
        postering->SeturlOprindelse(QLatin1Char('B'));
    GemLinkOgGenlaes(postering);
}

// The gate for the commands that change archive links. Without consent it shows the error in the
// panel and answers false, and the caller has only to return.
bool TfrmKasseregistrering::TjekSamtykke()
{
    if (FSamtykke)
        return true;
    const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), FejlIngenSamtykke, QString()));
    VisPosteringsFejl(fejl.get());
    return false;
}

void TfrmKasseregistrering::LinkTilArkivdokument()
{
    if (!AktuelPostering() || !TjekSamtykke())
        return;
    // The document is the one of the voucher number stored: a number just typed over it is stored first, so
    // that the posting never points at another voucher's document.
    if (!framePosteringsGrid->GemAktuelLinie())
        return;
    // Fetched again after the store, which may have changed the current line. A posting left in
    // error by it goes no further.
    TEksternposteringStateCO *postering = AktuelPostering();
    if (!postering || framePosteringsGrid->ErFejlramt(postering, true, false))
        return;
    TMultiError *modtaget = nullptr;
    // The call may be made a second time, so the list from the first attempt is deleted at the
    // start; otherwise it would leak and its errors could be taken for the new answer.
    EnGangTil([postering, &modtaget] {
        delete modtaget;
        modtaget = nullptr;
        KasseregistreringFacade().createUrlOnPost(postering, modtaget);
    });
    const std::unique_ptr<TMultiError> fejl(modtaget);
    // An empty list counts as success just like none at all. With errors in it the posting is not
    // read again, so the warning stays beside the line as it was.
    if (fejl && fejl->Count() > 0) {
        QApplication::beep();
        frameErrorPanel->VisFejl(fejl.get(), TfmErrorPanel::tyAdvarsel, false);
        return;
    }
    GenlaesPostering(postering);
}

void TfrmKasseregistrering::FjernLinkTilArkivdokument()
{
    TEksternposteringStateCO *postering = AktuelPostering();
    if (!postering || !TjekSamtykke())
        return;
    bool fjernet = false;
    // The server's answer decides what follows: true reads the posting again without its link,
    // false shows a warning with the voucher number.
    EnGangTil([postering, &fjernet] { fjernet = KasseregistreringFacade().fjernUrlPaaPostering(postering); });
    if (fjernet)
        GenlaesPostering(postering);
    else
        VisAdvarsel(frameErrorPanel, AdvarselLinkIkkeFjernet, {QString::number(postering->bilagPostering())});
}

void TfrmKasseregistrering::VisBilag()
{
    if (const TEksternposteringStateCO *postering = AktuelPostering())
        TUtil::AabnUrl(postering->url(), frameErrorPanel);
}

// Also serves the account card, so it uses no state of the screen. Panel may be null, and then the
// refusals pass without a message. A missing date is sent as 0.
void TfrmKasseregistrering::FindBilagEksternt(
    const QString &Idfelt1, int Idfelt2, TfmErrorPanel *Panel, int Bilag, const TKOVDate *Dato)
{
    QString link;
    // The outside source's refusal shows as a warning in the words this system has for its code.
    const auto visEfterKode = [Panel](const EKOVSaveException &E) {
        if (const TKOVError *fejl = KaldetsFejl(E); fejl && Panel) {
            const std::unique_ptr<TKOVError> advarsel(TKOVError::CreateCode(QString(), fejl->Code(), QString()));
            Panel->VisFejl(advarsel.get(), TfmErrorPanel::tyAdvarsel, false);
        }
    };
    // No panel is given to the call itself; the handler above shows the refusal instead, with the
    // text looked up from its code. After a failure there is no link to open, so the method ends
    // here.
    if (!LaesOgVisFejl(nullptr,
            [&] {
                KasseregistreringFacade().hentBilagEkstern(SystemKlasse()->aktueltMedlemSystemNummer(), Idfelt1,
                    Idfelt2, Dato ? Dato->AsInteger() : 0, Bilag, link);
            },
            {.KastUdenFejl = false, .Derefter = visEfterKode}))
        return;
    bool aabnet = false;
    try {
        // The order matters: text that is not a web address is never handed to the browser. That
        // case, a browser that does not start and an exception all end in the same warning below.
        aabnet = Q27WebbrowserController::IsUrl(link) && Q27WebbrowserController::OpenExternal(link);
    } catch (const std::exception &) {
        aabnet = false;
    }
    if (!aabnet && Panel)
        VisAdvarsel(Panel, TUtil::UgyldigUrlFejl);
}

void TfrmKasseregistrering::FindAktueltBilagEksternt()
{
    if (const TEksternposteringStateCO *postering = AktuelPostering()) {
        FindBilagEksternt(postering->idfelt1(), postering->idfelt2(), frameErrorPanel, postering->bilagPostering(),
            postering->posteringsDato());
    }
}

void TfrmKasseregistrering::VisDataoverforselFaktura()
{
    const TEksternposteringStateCO *postering = AktuelPostering();
    // The window is installed by another module. Until it is, the service is empty and the command
    // does nothing.
    const auto &vis = Tjeneste<TVisDataoverforselFaktura>();
    if (!postering || !vis)
        return;
    vis(this, frameErrorPanel, postering->idfelt1(), postering->idfelt2(),
        postering->posteringsDato() ? postering->posteringsDato()->AsInteger() : 0, postering->bilagPostering());
}

// The match is made for the member as a whole and not for the current line, so any posting may
// have got a link and the full list is read again.
void TfrmKasseregistrering::MatchMedArkiv()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto forrige = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    EnGangTil(
        [] { KasseregistreringFacade().linkArkiveToPosteringMatch2(SystemKlasse()->aktueltMedlemSystemNummer()); });
    Opfrisk();
}

void TfrmKasseregistrering::Regnemaskine()
{
    TQ27Grid *grid = framePosteringsGrid->grPosteringer;
    const QWidget *fokus = QApplication::focusWidget();
    // While a cell is being edited the focus is on a child of the grid, so both cases count as the
    // grid having it. The grid's calculator is used only then and where the current cell allows
    // it; otherwise the free-standing one opens without a start value.
    const bool gridHarFokus = fokus && (fokus == grid || grid->isAncestorOf(fokus));
    if (gridHarFokus && grid->LommeregnerTilladt())
        grid->VisLommeregner();
    else
        TQ27Lommeregner::ShowCalculator(false, TQ27Lommeregner::NullValue);
}
