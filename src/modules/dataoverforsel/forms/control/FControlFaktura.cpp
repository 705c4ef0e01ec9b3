/*
 * Runs a modal step with invoices in an upper grid and the current invoice's lines in a lower one,
 * where lines can be corrected and an account copied across them. ListFakturaer fetches the
 * invoices for the chosen filter and the date in FParametre, which must be set first. A change of
 * current object in pocMaster leads to VisLinier, which refreshes the message panel, the lower
 * grid, the document and the sum. Line edits are collected in the session esDetail and saved
 * through FLinier, which reaches back into the dialog through callbacks set in the constructor.
 * The step ends in btnNaesteClick, which also stores a date on the server, or in btnParkerClick,
 * which just closes.
 */
#include "modules/dataoverforsel/forms/control/FControlFaktura.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <QAction>
#include <QDate>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

#include "controls/Q27Colors.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27NumEdit.h"
#include "controls/Q27RadioButton.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselFacadeCO.h"
#include "modules/dataoverforsel/businessclasses/OpfriskParamCO.h"
#include "modules/dataoverforsel/forms/control/ControlLinier.h"
#include "modules/generel/businessclasses/PosteringError.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/kasseregistrering/businessclasses/ControlFakturaDetailStateCO.h"
#include "modules/kasseregistrering/businessclasses/ControlFakturaStateCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/kasseregistrering/controlclasses/KontoKoblingController.h"
#include "modules/kontokoblinger/businessclasses/KontokoblingStateCO.h"
#include "modules/main/EjetObjektListe.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/Q27CorbaFacade.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "platform/Kalender.h"

using namespace Q27Layout;

namespace {

// The third entry of a row is the property name, and the colour handler of grMaster compares
// against it. Renaming "kommentarSymbol" here alone would leave that column without its comment
// colours.
const TQ27Kolonne kControlFakturaKolonner[] = {
    {"Dato", "", "posteringsDato", tyDate, 82},
    {"Bilag", "", "bilagPostering", tyInteger, 63, 5, 5, 0, taRightJustify},
    {"Kontonr", "", "kontonummer", tyEmbedded, 82},
    {"Tekst", "", "tekstPostering", tyString, 280, 35},
    {"", "", "kommentarSymbol", tyString, 18, 3},
    {"Kvantum 1", "", "kvantum1Postering", tyDouble, 105, 10, 8, 1, taRightJustify, false, true, true},
    {"Beløb", "", "belobPostering", tyDouble, 120, 12, 9, 2, taRightJustify, false, true, true},
    {"M", "", "kodeMoms", tyInteger, 17, 1, 1, 0, taRightJustify},
    {"St", "", "kodeSted", tyInteger, 55, 2, 2, 0, taRightJustify},
    {"Prod", "", "kodeProduktionsgren", tyInteger, 110, 4, 4, 0, taRightJustify},
    {"V", "", "kodeVirkprivat", tyString, 17, 1},
    {"P", "", "kodePerson", tyString, 17, 1},
    {"Ajourført", "Dato", "ajourfoertDato", tyDate, 82},
    {"-", "Initialer", "ajourfoertInitialer", tyString, 82, 6},
};

// The properties of a line a user who may change data corrects.
bool LinieFeltRedigerbart(const QString &Egenskab)
{
    // Names must match the property names of the lower grid exactly. A name that is not listed is
    // refused: "posteringsDato" gives false, and so does "kodeVirkprivat", because only the
    // Numerisk variant is in the list.
    static const QStringList felter = {QStringLiteral("kontonummer"), QStringLiteral("kodeMoms"),
        QStringLiteral("belobPostering"), QStringLiteral("kvantum1Postering"), QStringLiteral("kvantum2Postering"),
        QStringLiteral("tekstPostering"), QStringLiteral("kodeVirkprivatNumerisk"),
        QStringLiteral("kodePersonNumerisk"), QStringLiteral("kodeProduktionsgren"), QStringLiteral("kodeSted")};
    return felter.contains(Egenskab);
}

} // namespace

// The order matters: Build creates the widgets and controllers that everything after it uses, the
// FLinier callbacks follow OpretLinier, and the radio buttons are connected last. No invoices are
// fetched here, since the parameters arrive later through Vis.
TfrmControlFaktura::TfrmControlFaktura(QWidget *Owner)
    : TfrmControlLinieDialog(Owner)
{
    setObjectName(QStringLiteral("frmControlFaktura"));
    setWindowTitle(QStringLiteral("E-faktura og NemFaktura Plus"));
    setProperty("HelpContext", HelpContext);

    Build(this,
        Column({
                   Q27_CONTROL(lblTitel).Caption("E-faktura og NemFaktura Plus"),
                   Group(QStringLiteral("Vis"),
                       Row({Q27_CONTROL(rbIkkeEnsKonteret).Caption("Ikke ens &konteret"),
                           Q27_CONTROL(rbVisAlle).Caption("Vis &alle"), Stretch()})),
                   Q27_CONTROL(grMaster).MinimumSize(1100, 200).Stretch(1),
                   Row({Stretch(), Q27_CONTROL(edSumBelob).MinimumWidth(120)}),
                   Q27_CONTROL(grDetail).MinimumSize(1100, 200).Stretch(1),
                   Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
                   Row({Stretch(), Q27_CONTROL(btnNaeste).Caption("N&æste").NoAutoDefault(),
                       Q27_CONTROL(btnParker).Caption("&Parkér").NoAutoDefault()}),
               })
            .MenuBar(mnMain),
        {Q27_CONTROLLER(pocMaster).Class<TControlFakturaStateCO>(),
            Q27_CONTROLLER(pocDetail).Class<TControlFakturaDetailStateCO>().Session(Q27_SESSION(esDetail))});
    QFont titel = lblTitel->font();
    titel.setBold(true);
    titel.setPointSize(titel.pointSize() + 4);
    lblTitel->setFont(titel);
    // Checked before toggled is connected, so this does not queue a fetch. Otherwise the queued
    // ListFakturaer would run once exec starts its event loop, repeating the fetch Vis has just
    // made.
    rbIkkeEnsKonteret->setChecked(true);
    edSumBelob->setReadOnly(true);
    edSumBelob->SetKOVCifre(9);
    edSumBelob->SetKOVDecimaler(2);
    edSumBelob->SetKOVThousandSeparator(true);
    edSumBelob->setFocusPolicy(Qt::NoFocus);

    TilfoejKolonner(grMaster, kControlFakturaKolonner);
    grMaster->Loaded();
    grMaster->SetKOVLookupObjectController(pocMaster);
    grMaster->SetKOVEditable(false);
    grMaster->SetKOVMaintainEmptyLine(false);
    grMaster->SetOnKOVCellColors([](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund,
                                     QColor &Tekst) {
        // Later assignments win: the background starts as not editable, the error colour then
        // replaces the text colour, and the comment column passes both on to KommentarFarve, which
        // may override them.
        Baggrund = kIkkeRedigerbar;
        const auto *faktura = dynamic_cast<TControlFakturaStateCO *>(Obj);
        if (faktura && (TControlLinier::HarPunkter(faktura->Error()) || faktura->kodeAflusning() == QLatin1Char('F')))
            Tekst = kFejlFarve;
        if (faktura && Egenskab == QLatin1String("kommentarSymbol"))
            TControlLinier::KommentarFarve(faktura->arkivKommentar(), faktura->eFakturaNote(), Baggrund, Tekst);
    });
    TControlLinier::KommentarKolonne(grMaster);

    TControlLinier::TilfoejKolonner(grDetail, false);
    // This predicate says when a field is locked, while the handler below says when it may be
    // edited, so the two must stay exact opposites. With write access, "tekstPostering" gives
    // false here and true there; with read access only, every field is locked.
    TControlLinier::OpsaetGrid(grDetail, pocDetail,
        [](const QString &Egenskab) { return TControlLinier::Laeseadgang() || !LinieFeltRedigerbart(Egenskab); });
    grDetail->SetOnKOVFieldEditAllowed([](TKOVForretningsKlasse *, const QString &Egenskab, bool &Tilladt) {
        Tilladt = !TControlLinier::Laeseadgang() && LinieFeltRedigerbart(Egenskab);
    });
    grDetail->SetOnKOVRowEditAllowed(
        [](TKOVForretningsKlasse *, bool &Tilladt) { Tilladt = !TControlLinier::Laeseadgang(); });

    pocMaster->SetOnKOVChange([this](QObject *) { VisLinier(); });
    OpretLinier(grDetail, esDetail, fmErrorPanel);
    FLinier->OpdaterSum = [this] { OpdaterSum(); };
    // Looked up again at each call because the current invoice changes while FLinier lives on. The
    // result is null when no invoice is current.
    FLinier->Linieliste = [this]() -> TKOVObjectList * {
        TControlFakturaStateCO *faktura = AktuelFaktura();
        return faktura ? faktura->GetDetailLinier() : nullptr;
    };
    // Uses the same filter and the same date, passed twice, as ListFakturaer, so a change to the
    // selection must be made in both. Here missing parameters give null dates instead of an early
    // return.
    FLinier->LinierPaaServer = [this] {
        TSystemKlasse *system = SystemKlasse();
        return system->kasseregistreringFacade()->ControlLinierSomVaerdier(system->aktueltMedlemSystemNummer(), false,
            kasseregistrering::ControlFakturaFilter(Visning()),
            FParametre ? FParametre->opfriskEFakturaDato() : nullptr,
            FParametre ? FParametre->opfriskEFakturaDato() : nullptr);
    };
    OpretMenuer();

    // Switching the filter toggles both buttons, one to false and one to true. Reacting only to
    // true gives one fetch per switch.
    const auto filter = [this](bool Markeret) {
        // The list is read once the click is done, as the fetch of the filter's request.
        if (Markeret)
            QTimer::singleShot(0, this, [this] { ListFakturaer(); });
    };
    connect(rbIkkeEnsKonteret, &QRadioButton::toggled, this, filter);
    connect(rbVisAlle, &QRadioButton::toggled, this, filter);
    connect(btnNaeste, &QPushButton::clicked, this, [this] { btnNaesteClick(); });
    connect(btnParker, &QPushButton::clicked, this, [this] { btnParkerClick(); });
    SetFirstControl(grMaster);
}

// Releases from the lines upwards: the controllers drop their objects, the grids their
// controllers, and finally the lists are emptied. The lower grid is cleared before the upper one
// because its list was obtained from an invoice shown there. The child widgets still exist at this
// point, as Qt deletes them after this body has run.
TfrmControlFaktura::~TfrmControlFaktura()
{
    pocDetail->SetObject(nullptr);
    pocMaster->SetObject(nullptr);
    grDetail->SetKOVLookupObjectController(nullptr);
    grMaster->SetKOVLookupObjectController(nullptr);
    grDetail->ClearList();
    grMaster->ClearList();
}

void TfrmControlFaktura::OpretMenuer()
{
    const TMenuer menuer = OpretLinieMenuer([this] { return FParametre; });
    // Enabled only with focus in the lower grid, because the copy starts from the current line,
    // and only without pending changes, because the copy uses esDetail itself and rolls it back on
    // failure.
    mniKopierKontonummer
        = Handling(this, "mniKopierKontonummer")
              .Dialog()
              .Caption(QStringLiteral("Kopi&er kontonummer"))
              .Menu(menuer.Rediger)
              .Kald([this] { KopierKontonummer(); })
              .Aktiv(
                  [this] { return grDetail->HarFokus() && !esDetail->HasChanges() && !TControlLinier::Laeseadgang(); });
    // From the invoices' grid the card is the current invoice's.
    FLinier->AndetKontokort = [this] {
        // The return value tells whether the command was dealt with here. It is false without
        // focus in grMaster or without a current invoice.
        const TControlFakturaStateCO *faktura = AktuelFaktura();
        if (!grMaster->HarFokus() || !faktura)
            return false;
        VisControlKontokort(this, faktura->posteringsDato(), faktura->kontoGrundkonto(), faktura->kontoSpecifikation(),
            faktura->kodeVirkprivat(), faktura->kodePerson(), faktura->kodeSted(), faktura->kodeProduktionsgren());
        return true;
    };
    FLinier->AndenKommentar = [this] {
        // Unlike the account card above, focus in grMaster is enough to return true, so with no
        // current invoice the command ends without showing anything.
        const TControlFakturaStateCO *faktura = AktuelFaktura();
        if (!grMaster->HarFokus())
            return false;
        if (faktura)
            VisControlKommentar(faktura->kommentarSymbol(), faktura->bilagPostering(), faktura->arkivKommentar(),
                faktura->eFakturaNote());
        return true;
    };
    // A click opens the comment without the focus test that the menu callback makes.
    TControlLinier::KommentarVedKlik(grMaster, [this] {
        if (const TControlFakturaStateCO *faktura = AktuelFaktura())
            VisControlKommentar(faktura->kommentarSymbol(), faktura->bilagPostering(), faktura->arkivKommentar(),
                faktura->eFakturaNote());
    });
    // The empty optional means that the invoices' grid does not answer. An invoice's id is
    // returned as it is, so an empty id remains distinct from no answer.
    FLinier->AndenPrediction = [this]() -> std::optional<QString> {
        const TControlFakturaStateCO *faktura = AktuelFaktura();
        if (!grMaster->HarFokus() || !faktura)
            return std::nullopt;
        return faktura->predictionId();
    };
    FuldfoerMenuer(menuer, QStringLiteral("Hjælp til Control E- og NemFaktura"), HelpContext);
}

// The parameters must be set before ListFakturaer, which otherwise returns without fetching. A
// failed fetch does not stop the window from being shown. The modal result is dropped, so the
// caller gets true whichever way the window was closed.
bool TfrmControlFaktura::Vis(QWidget *Owner, TOpfriskParamCO *Parametre)
{
    const std::unique_ptr<TfrmControlFaktura> skaerm(TfrmQ27Dialog::Create<TfrmControlFaktura>(Owner));
    skaerm->SetParametre(Parametre);
    skaerm->ListFakturaer();
    skaerm->exec();
    return true;
}

// The value is meant for ControlFakturaFilter and goes nowhere else: 3 when rbVisAlle is checked,
// otherwise 0.
int TfrmControlFaktura::Visning() const
{
    return rbVisAlle->isChecked() ? 3 : 0;
}

// Null both when nothing is current and when the current object is of another type, so callers
// have to test it.
TControlFakturaStateCO *TfrmControlFaktura::AktuelFaktura() const
{
    return dynamic_cast<TControlFakturaStateCO *>(pocMaster->CurrentObject());
}

TControlFakturaDetailStateCO *TfrmControlFaktura::AktuelLinie() const
{
    return FLinier->AktuelLinie();
}

// Fetches into a local list first, so a failed call returns before either grid is touched and the
// previous invoices stay on screen.
void TfrmControlFaktura::ListFakturaer()
{
    if (!FParametre)
        return;
    TSystemKlasse *system = SystemKlasse();
    const TTimeglas timeglas;
    TEjetObjektListe fakturaer;
    if (!KaldOgVisFejl(fmErrorPanel,
            [&] {
                fakturaer.reset(MedGenforsoeg([&] {
                    return system->kasseregistreringFacade()->listControlFakturaer(system->aktueltMedlemSystemNummer(),
                        kasseregistrering::ControlFakturaFilter(Visning()), FParametre->opfriskEFakturaDato(),
                        FParametre->opfriskEFakturaDato());
                }));
            },
            {.Ryd = true}))
        return;
    // The lines shown belong to an invoice that is about to be replaced, so they are taken away
    // before the new list is shown.
    grDetail->ClearList();
    grMaster->ShowList(fakturaer.get());
    // Called directly as well as from the change handler, so that an empty result also clears the
    // lines and updates the sum.
    VisLinier();
}

// Brings everything below the upper grid in step with the current invoice; with none, the lower
// grid is emptied.
void TfrmControlFaktura::VisLinier()
{
    fmErrorPanel->Ryd(true);
    TControlFakturaStateCO *faktura = AktuelFaktura();
    // Stricter than the row colouring: an error with Severity 2 on an invoice whose kodeAflusning
    // is not 'F' colours the row but puts nothing in the panel.
    if (faktura && TControlLinier::HarPunkter(faktura->Error())
        && (faktura->kodeAflusning() == QLatin1Char('F') || faktura->Error()->Severity() == 1))
        fmErrorPanel->VisFejl(faktura->Error(), TfmErrorPanel::tyFejl, false);
    if (faktura && faktura->GetDetailLinier())
        grDetail->ShowList(faktura->GetDetailLinier());
    else
        grDetail->ClearList();
    if (faktura)
        VisDokument(faktura->url());
    OpdaterSum();
}

double TfrmControlFaktura::Sum() const
{
    // Gives 0 as long as FLinier has not been created.
    return FLinier ? FLinier->Sum() : 0;
}

void TfrmControlFaktura::OpdaterSum()
{
    edSumBelob->SetKOVValue(Sum());
}

// This method and the next four only forward to FLinier, so changes in how lines are confirmed,
// saved, deleted or expanded belong there. They need FLinier to exist, as they make no null test
// like the one in Sum.
bool TfrmControlFaktura::BekraeftSpoergsmaal(TControlFakturaDetailStateCO *Linie, TPosteringError *Spoergsmaal)
{
    return FLinier->BekraeftSpoergsmaal(Linie, Spoergsmaal);
}

bool TfrmControlFaktura::GemLinie(TControlFakturaDetailStateCO *Linie)
{
    return FLinier->GemLinie(Linie);
}

bool TfrmControlFaktura::SletPaaServer(TControlFakturaDetailStateCO *Linie)
{
    return FLinier->SletPaaServer(Linie);
}

void TfrmControlFaktura::UdvidKobling(TControlFakturaDetailStateCO *Linie)
{
    FLinier->UdvidKobling(Linie);
}

bool TfrmControlFaktura::GemTastetLinie()
{
    return FLinier->GemTastetLinie();
}

// Copies the current line's account to the other lines in the lower grid, first changing them all
// and then saving them one by one. Lines that already have the account, lines on 840100 or 840200,
// and lines held by a national rule are skipped. With source 711100 and lines on 711100, 840200
// and 711500, only the last can change. A source on 840100 or 840200 copies nothing.
void TfrmControlFaktura::KopierKontonummer()
{
    TControlFakturaDetailStateCO *kilde = AktuelLinie();
    // A line the server does not know yet has to be saved before it can act as source; if that
    // fails, nothing is copied.
    if (!kilde || (TKOVCorbaObject::IsNewID(kilde) && !GemTastetLinie()))
        return;
    // Read again because saving may have changed which object is current.
    kilde = AktuelLinie();
    const int konto = kilde ? kilde->kontonummer()->AsInteger() : -1;
    const auto momskonto = [](int Konto) { return Konto == 840100 || Konto == 840200; };
    if (!kilde || momskonto(konto))
        return;
    fmErrorPanel->Ryd(true);
    const TTimeglas timeglas;
    grDetail->DisablePaint();
    // The guard turns painting on again and refills the rows however the method is left, including
    // through an exception.
    const auto tilbage = qScopeGuard([this] {
        grDetail->EnablePaint();
        grDetail->RefillRows(false);
    });
    TSystemKlasse *system = SystemKlasse();
    QList<TControlFakturaDetailStateCO *> aendrede;
    TKOVObjectList *linier = grDetail->GetObjectList();
    try {
        for (int i = 0; i < linier->Count(); ++i) {
            auto *linie = dynamic_cast<TControlFakturaDetailStateCO *>(linier->Objects(i));
            const int dens = linie ? linie->kontonummer()->AsInteger() : -1;
            if (!linie || linie == kilde || dens == konto || momskonto(dens))
                continue;
            // A national rule places the line's goods text: its account stays.
            if (konto != 799967) {
                // The call hands back an error object that must be deleted here. Each retry first
                // frees what the previous attempt left, and frigiv takes over the last one.
                TMultiError *fejl = nullptr;
                const bool regel = MedGenforsoeg([&] {
                    delete fejl;
                    fejl = nullptr;
                    return system->DataoverforselFacade()->landsVaretekstIndividelExists(
                        linie->tekstPostering(), linie->idfelt2(), linie->predictionId(), fejl);
                });
                const std::unique_ptr<TMultiError> frigiv(fejl);
                // The message is only shown; whether the line is skipped depends on regel alone.
                if (TControlLinier::HarPunkter(fejl))
                    fmErrorPanel->VisFejl(fejl, TfmErrorPanel::tyFejl, false);
                if (regel)
                    continue;
            }
            // The setters run within the session's scope, so the changes belong to esDetail and
            // can be rolled back below.
            const TKOVSessionScope session(esDetail);
            linie->SetkontoGrundkonto(kilde->kontoGrundkonto());
            linie->SetkontoSpecifikation(kilde->kontoSpecifikation());
            linie->Setkontonummer(kilde->kontonummer());
            aendrede.append(linie);
        }
        // Each line leaves the session once its save has returned, which limits a later Rollback
        // to the rest. If the second of three saves throws, the first line is already out and only
        // the other two are rolled back.
        for (TControlFakturaDetailStateCO *linie : std::as_const(aendrede)) {
            GemLinie(linie);
            esDetail->RemoveObject(linie);
        }
    } catch (const EKOVSaveException &Fejl) {
        VisFejl(fmErrorPanel, Fejl.Error(), TFejlVisning{.Ryd = true, .Obj = Fejl.Object()});
        esDetail->Rollback();
    } catch (const Exception &) {
        // Other exceptions are reported with a fixed text, so their own message does not reach the
        // panel.
        const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), -1, QStringLiteral("FEJL i kopiering")));
        fmErrorPanel->VisFejl(fejl.get(), TfmErrorPanel::tyFejl, true);
        esDetail->Rollback();
    }
    OpdaterSum();
}

void TfrmControlFaktura::UpdateControlStates()
{
    // The base class goes first, so that the state set here for btnNaeste is the final one.
    // btnParker is left alone and does not depend on pending changes.
    TfrmControlLinieDialog::UpdateControlStates();
    btnNaeste->setEnabled(!esDetail->HasChanges());
}

// Closes the window only when both the typed line and the date have been saved; if either fails,
// it stays open.
void TfrmControlFaktura::btnNaesteClick()
{
    if (!GemTastetLinie())
        return;
    TSystemKlasse *system = SystemKlasse();
    // Yesterday as eight digits, with month and year ends handled by QDate: on 1 March 2024 the
    // stored text is "20240229".
    const QString igaar = Kalender::IDag().addDays(-1).toString(QStringLiteral("yyyyMMdd"));
    if (!KaldOgVisFejl(fmErrorPanel,
            [&] {
                system->stamoplysningerFacade()->writeStringConfig(
                    system->aktueltMedlemSystemNummer(), QStringLiteral("EFAKTURAAJOURDATO"), igaar);
            },
            {.Ryd = true}))
        return;
    Luk(Q27ModalResult::mrOk);
}

// Neither saves a typed line nor writes the date. It closes with the same mrOk as btnNaesteClick,
// so the modal result does not tell the two apart.
void TfrmControlFaktura::btnParkerClick()
{
    Luk(Q27ModalResult::mrOk);
}
