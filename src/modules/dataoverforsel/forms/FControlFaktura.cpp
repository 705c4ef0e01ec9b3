/*
 * Shows one day's e-invoices in a master grid with the current invoice's lines beneath, where the
 * lines can be corrected and are stored on the server one at a time. Vis fetches the invoices and
 * runs the dialog modally; a change of the current invoice refills the line grid, the error panel
 * and the sum. Committing an edited line makes esDetail's handlers call GemLinie, which repeats
 * the save while the user accepts the server's questions. A stored line is then offered to the
 * account link, which may replace it by several lines; this waits until the commit has ended. Each
 * way out of the dialog first commits what is being typed.
 */
#include "modules/dataoverforsel/forms/FControlFaktura.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <QCloseEvent>
#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

#include "controls/Q27Colors.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27NumEdit.h"
#include "controls/Q27RadioButton.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/dataoverforsel/businessclasses/OpfriskParamCO.h"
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

// The invoice rows are for display: the constructor makes the master grid uneditable, so
// corrections are made on the lines alone.
const TQ27Kolonne kControlFakturaKolonner[] = {
    {"Dato", "", "posteringsDato", tyDate, 82},
    {"Bilag", "", "bilagPostering", tyInteger, 63, 5, 5, 0, taRightJustify},
    {"Kontonr", "", "kontonummer", tyEmbedded, 82},
    {"Tekst", "", "tekstPostering", tyString, 280, 35},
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

// The flag after the alignment is true for the same ten properties that LinieFeltRedigerbart
// lists, and a change to one belongs in the other too. The amount without VAT is shown but not
// corrected.
const TQ27Kolonne kControlLinieKolonner[] = {
    {"Dato", "", "posteringsDato", tyDate, 82},
    {"Bilag", "", "bilagPostering", tyInteger, 63, 5, 5, 0, taRightJustify},
    {"Kontonr", "", "kontonummer", tyEmbedded, 82, 10, 0, 0, taLeftJustify, true},
    {"Tekst", "", "tekstPostering", tyString, 280, 35, 0, 0, taLeftJustify, true},
    {"Kvantum 2", "", "kvantum2Postering", tyDouble, 105, 10, 8, 1, taRightJustify, true, true, true},
    {"Kvantum 1", "", "kvantum1Postering", tyDouble, 105, 10, 8, 1, taRightJustify, true, true, true},
    {"Beløb", "med moms", "belobPostering", tyDouble, 120, 12, 9, 2, taRightJustify, true, true, true},
    {"-", "uden moms", "belobUdenMoms", tyDouble, 120, 12, 9, 2, taRightJustify, false, true, true},
    {"M", "", "kodeMoms", tyInteger, 17, 1, 1, 0, taRightJustify, true},
    {"St", "", "kodeSted", tyInteger, 55, 2, 2, 0, taRightJustify, true},
    {"Prod", "", "kodeProduktionsgren", tyInteger, 110, 4, 4, 0, taRightJustify, true},
    {"V", "", "kodeVirkprivatNumerisk", tyInteger, 17, 1, 1, 0, taRightJustify, true},
    {"P", "", "kodePersonNumerisk", tyInteger, 17, 1, 1, 0, taRightJustify, true},
    {"Ajourført", "Dato", "ajourfoertDato", tyDate, 82},
    {"-", "Initialer", "ajourfoertInitialer", tyString, 82, 6},
};

// The properties of a line a user who may change data corrects.
bool LinieFeltRedigerbart(const QString &Egenskab)
{
    // The names are compared as text with the property names in kControlLinieKolonner, so a
    // renamed property must be renamed here as well, or its cells become locked.
    static const QStringList felter = {QStringLiteral("kontonummer"), QStringLiteral("kodeMoms"),
        QStringLiteral("belobPostering"), QStringLiteral("kvantum1Postering"), QStringLiteral("kvantum2Postering"),
        QStringLiteral("tekstPostering"), QStringLiteral("kodeVirkprivatNumerisk"),
        QStringLiteral("kodePersonNumerisk"), QStringLiteral("kodeProduktionsgren"), QStringLiteral("kodeSted")};
    return felter.contains(Egenskab);
}

bool ControlSpoergsmaalskode(int Kode)
{
    // The codes that the user may answer. In BekraeftSpoergsmaal an item with another code and
    // severity 0 stops the questioning before anything is asked.
    return Kode == 1501061 || Kode == 1610112 || Kode == 1610113 || Kode == 1610116;
}

// Tells a real error from an empty one: null gives false, a list counts when it holds at least one
// item, and an error that is no list counts by itself.
bool HarPunkter(const TKOVError *Fejl)
{
    const auto *liste = dynamic_cast<const TMultiError *>(Fejl);
    return Fejl && (!liste || liste->Count() > 0);
}

// The light blue of a cell that offers a picker.
const QColor kVaelgerBaggrund(0xD2, 0xE1, 0xF6);

// Without a system object the answer is true, so the grid falls back to being locked rather than
// open for editing.
bool Laeseadgang()
{
    const TSystemKlasse *system = SystemKlasse();
    return !system || system->readAdgang();
}

} // namespace

// Builds the controls and wires grids, controllers and edit session together. Nothing is fetched
// here, since FParametre is only given afterwards by Vis.
TfrmControlFaktura::TfrmControlFaktura(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
    , FKoblinger(std::make_unique<TKontoKoblingController>())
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
        }),
        {Q27_CONTROLLER(pocMaster).Class<TControlFakturaStateCO>(),
            Q27_CONTROLLER(pocDetail).Class<TControlFakturaDetailStateCO>().Session(Q27_SESSION(esDetail))});
    QFont titel = lblTitel->font();
    titel.setBold(true);
    titel.setPointSize(titel.pointSize() + 4);
    lblTitel->setFont(titel);
    // Checked before the toggled signals are connected further down, so this start value queues no
    // fetch.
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
    grMaster->SetOnKOVCellColors([](TKOVForretningsKlasse *Obj, const QString &, QColor &Baggrund, QColor &Tekst) {
        Baggrund = kIkkeRedigerbar;
        const auto *faktura = dynamic_cast<TControlFakturaStateCO *>(Obj);
        if (faktura && (HarPunkter(faktura->Error()) || faktura->kodeAflusning() == QLatin1Char('F')))
            Tekst = kFejlFarve;
    });

    TilfoejKolonner(grDetail, kControlLinieKolonner);
    grDetail->Loaded();
    grDetail->SetKOVLookupObjectController(pocDetail);
    // Typed rows reach the server by way of the commit: the session's pre-commit and post-commit
    // handlers below hold the panel clearing and the save.
    grDetail->SetKOVAutoCommit(true);
    grDetail->SetKOVEditable(true);
    grDetail->SetKOVMaintainEmptyLine(false);
    // The access right is looked up at each question, not kept from the construction. The row
    // handler below asks for the right alone, this one for the right and the property.
    grDetail->SetOnKOVFieldEditAllowed([](TKOVForretningsKlasse *, const QString &Egenskab, bool &Tilladt) {
        Tilladt = !Laeseadgang() && LinieFeltRedigerbart(Egenskab);
    });
    grDetail->SetOnKOVRowEditAllowed([](TKOVForretningsKlasse *, bool &Tilladt) { Tilladt = !Laeseadgang(); });
    grDetail->SetOnKOVCellColors(
        [](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &Tekst) {
            // Tested first, so the account and VAT cells keep the picker colour for a user with
            // read access too, although they cannot be edited then.
            if (Egenskab == QLatin1String("kontonummer") || Egenskab == QLatin1String("kodeMoms"))
                Baggrund = kVaelgerBaggrund;
            else if (Laeseadgang() || !LinieFeltRedigerbart(Egenskab))
                Baggrund = kIkkeRedigerbar;
            const auto *linie = dynamic_cast<TControlFakturaDetailStateCO *>(Obj);
            if (linie && (HarPunkter(linie->Error()) || linie->kodeAflusning() == QLatin1Char('F')))
                Tekst = kFejlFarve;
        });

    // A new current invoice must refill the lines, the panel and the sum together, or they would
    // describe the invoice left behind.
    pocMaster->SetOnKOVChange([this](QObject *) { VisLinier(); });
    // Messages from an earlier attempt go before the save, so that what the panel shows afterwards
    // comes from this one.
    esDetail->SetOnKOVPreCommit([this](QObject *) {
        fmErrorPanel->Ryd(true);
        OpdaterSum();
    });
    esDetail->SetOnKOVPostCommit([this](QObject *) {
        TControlFakturaDetailStateCO *linie = AktuelLinie();
        // The row is redrawn and the sum recalculated whether or not the save succeeded, as a
        // refused line changes colour and a rolled-back one changes its amount.
        const bool gemt = GemLinie(linie);
        grDetail->RedrawCurrentRow();
        OpdaterSum();
        // The account link splits the line once the commit is over.
        if (gemt && linie && !FUdvid) {
            // The reference keeps the line alive until the timer runs, even if the grid lets go of
            // it meanwhile. FUdvid holds one waiting line at a time.
            linie->IncRefCount();
            FUdvid = linie;
            QTimer::singleShot(0, this, [this] {
                // FUdvid is emptied before the work starts: the account link may open a window of
                // its own, and a commit made meanwhile can then queue its line. It also leaves the
                // reference to be released here and not by the destructor.
                TControlFakturaDetailStateCO *udvid = std::exchange(FUdvid, nullptr);
                UdvidKobling(udvid);
                TKOVForretningsKlasse::Free(udvid);
            });
        }
    });
    esDetail->SetOnKOVHandleError([this](TKOVForretningsKlasse *Obj, TKOVError *Error, bool &Handled) {
        VisFejl(fmErrorPanel, Error, Obj, false);
        grDetail->RedrawCurrentRow();
        Handled = true;
    });

    // One click toggles both radio buttons, one on and one off. Reacting to the checked one alone
    // gives one fetch per click.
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

TfrmControlFaktura::~TfrmControlFaktura()
{
    // Releases a line whose timer had not run when the dialog went; the timer is bound to this
    // object and does not fire after it.
    TKOVForretningsKlasse::Free(FUdvid);
    // The controllers let go of their current objects and the grids of their controllers before
    // the lists are emptied, so that clearing the rows does not call back into a half-destroyed
    // dialog.
    pocDetail->SetObject(nullptr);
    pocMaster->SetObject(nullptr);
    grDetail->SetKOVLookupObjectController(nullptr);
    grMaster->SetKOVLookupObjectController(nullptr);
    grDetail->ClearList();
    grMaster->ClearList();
}

// The dialog opens even when the fetch fails, with the error in its panel. The caller gets true
// whichever way the user left it.
bool TfrmControlFaktura::Vis(QWidget *Owner, TOpfriskParamCO *Parametre)
{
    const std::unique_ptr<TfrmControlFaktura> skaerm(TfrmQ27Dialog::Create<TfrmControlFaktura>(Owner));
    skaerm->SetParametre(Parametre);
    skaerm->ListFakturaer();
    skaerm->exec();
    return true;
}

int TfrmControlFaktura::Visning() const
{
    // ListFakturaer casts the number to the server's ControlFakturaFilter, so it must remain a
    // value of that enum.
    return rbVisAlle->isChecked() ? 3 : 0;
}

TControlFakturaStateCO *TfrmControlFaktura::AktuelFaktura() const
{
    return dynamic_cast<TControlFakturaStateCO *>(pocMaster->CurrentObject());
}

TControlFakturaDetailStateCO *TfrmControlFaktura::AktuelLinie() const
{
    return dynamic_cast<TControlFakturaDetailStateCO *>(pocDetail->CurrentObject());
}

// Fetches the invoices for the chosen filter. The same date is passed as both ends of the period,
// so one day is read. After a failed fetch the old rows stay on the screen, with the error in the
// panel.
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
    // The line grid still shows lines of an invoice from the old list, so it is emptied before the
    // master list is replaced.
    grDetail->ClearList();
    grMaster->ShowList(fakturaer.get());
    // Called directly instead of relying on the change event: with an empty result there is no
    // current invoice, and the lines must go and the sum become 0.
    VisLinier();
}

void TfrmControlFaktura::VisLinier()
{
    fmErrorPanel->Ryd(true);
    TControlFakturaStateCO *faktura = AktuelFaktura();
    // The panel is stricter than the colouring: an invoice with error items is drawn in the error
    // colour anyway, but its text appears only with the code F or severity 1.
    if (faktura && HarPunkter(faktura->Error())
        && (faktura->kodeAflusning() == QLatin1Char('F') || faktura->Error()->Severity() == 1))
        fmErrorPanel->VisFejl(faktura->Error(), TfmErrorPanel::tyFejl, false);
    if (faktura && faktura->GetDetailLinier())
        grDetail->ShowList(faktura->GetDetailLinier());
    else
        grDetail->ClearList();
    OpdaterSum();
}

// Adds in whole øre, so that rounding errors of the decimals do not build up over many lines. Each
// amount is rounded, not cut off: 0.29 * 100 is slightly below 29 as a double and would otherwise
// count as 28.
double TfrmControlFaktura::Sum() const
{
    qint64 oere = 0;
    TKOVObjectList *linier = grDetail->GetObjectList();
    for (int i = 0; i < linier->Count(); ++i) {
        if (const auto *linie = dynamic_cast<TControlFakturaDetailStateCO *>(linier->Items(i)))
            oere += qRound64(linie->belobPostering() * 100);
    }
    return double(oere) / 100;
}

void TfrmControlFaktura::OpdaterSum()
{
    edSumBelob->SetKOVValue(Sum());
}

// Asks the server's questions in order and keeps a running sum of their numbers; the sum at the
// last accepted question is stored on the line for the next save. Example: 1 is accepted already
// and the server now sends questions with 1 and 2. The first gives sum 1 and is skipped, the
// second gives 3 and is asked, and a yes stores 3.
bool TfrmControlFaktura::BekraeftSpoergsmaal(TControlFakturaDetailStateCO *Linie, TPosteringError *Spoergsmaal)
{
    if (!Linie || !Spoergsmaal)
        return false;
    // An error among the questions is no question: nothing is asked and the edit is undone.
    for (int i = 0; i < Spoergsmaal->Count(); ++i) {
        const TKOVError *punkt = Spoergsmaal->GetError(i);
        if (!ControlSpoergsmaalskode(punkt->Code()) && punkt->Severity() == 0)
            return false;
    }
    int sum = 0;
    for (int i = 0; i < Spoergsmaal->Count(); ++i) {
        TKOVError *punkt = Spoergsmaal->GetError(i);
        QStringList &tillaeg = punkt->EnsureAdditionalText();
        bool tal = false;
        // The last additional text carries the question's number. Text that is no number adds 0
        // and stays part of the message.
        const int vaerdi = tillaeg.isEmpty() ? 0 : tillaeg.last().trimmed().toInt(&tal);
        sum += tal ? vaerdi : 0;
        const bool bemaerkning = punkt->Code() == 1610112;
        punkt->SetTitle(bemaerkning ? QStringLiteral("Bemærkning") : QStringLiteral("Advarsel"));
        // Looks only for later items with a question code, so a trailing item of another kind does
        // not delay storing the accepted sum.
        bool sidste = true;
        for (int j = i + 1; j < Spoergsmaal->Count(); ++j) {
            if (ControlSpoergsmaalskode(Spoergsmaal->GetError(j)->Code()))
                sidste = false;
        }
        // Accepted by an earlier answer.
        if (sum == Linie->posteringsTilstandAendring())
            continue;
        // The number is meant for the program, so it is taken out while the message is shown and
        // put back afterwards, leaving the error as it was received.
        const QString vaerdiLinie = tal ? tillaeg.takeLast() : QString();
        // Yes/No with the question icon; the warnings default to No.
        punkt->SetStyle(bemaerkning ? TPosteringError::QuestionStyle : TPosteringError::QuestionStyle + 256);
        const bool ja = SystemKlasse()->ShowError(punkt, nullptr) == 6;
        if (tal)
            tillaeg.append(vaerdiLinie);
        if (!ja)
            return false;
        if (sidste) {
            Linie->SetposteringsTilstandAendring(sum);
            fmErrorPanel->RydAlt();
            return true;
        }
    }
    // Reached when nothing new was accepted, for instance when the server repeats a question whose
    // sum the line already carries. Answering false ends GemLinie's loop, which would otherwise
    // send the same state again and again.
    return false;
}

// Stores one line and answers whether the server took it. Refusals leave the typed values on the
// line with the error; a declined question rolls the edit back. Each accepted question raises
// posteringsTilstandAendring and sends the line again.
bool TfrmControlFaktura::GemLinie(TControlFakturaDetailStateCO *Linie)
{
    if (!Linie)
        return false;
    TSystemKlasse *system = SystemKlasse();
    const int systemNummer = system->aktueltMedlemSystemNummer();
    // Read before the first save, so that the answer does not depend on what a save does to the
    // line's id.
    const bool ny = TKOVCorbaObject::IsNewID(Linie);
    // Acceptances belong to one save: a later edit of the same line must be asked about afresh.
    Linie->SetposteringsTilstandAendring(0);
    for (;;) {
        TPosteringError *fejl1 = nullptr;
        TPosteringError *spoergsmaal = nullptr;
        TPosteringError *fejl2 = nullptr;
        // Declared inside the loop, so the three lists are freed at the end of every round, also
        // on continue and on the early returns.
        const auto frigiv = qScopeGuard([&] {
            delete fejl1;
            delete spoergsmaal;
            delete fejl2;
        });
        if (!KaldOgVisFejl(fmErrorPanel,
                [&] {
                    MedGenforsoeg([&] {
                        // The call may run a second time after a reconnect. Lists filled by the
                        // first attempt are dropped, or they would leak and mix with the second
                        // answer.
                        delete fejl1;
                        delete spoergsmaal;
                        delete fejl2;
                        fejl1 = spoergsmaal = fejl2 = nullptr;
                        system->kasseregistreringFacade()->saveControlFakturaDetailPostering(
                            systemNummer, fejl1, spoergsmaal, fejl2, Linie);
                    });
                },
                {.Obj = Linie}))
            return false;
        if (HarPunkter(fejl1) || HarPunkter(fejl2)) {
            // The refusal stays on the line, which keeps what the user typed.
            auto *alle = new TMultiError();
            for (TPosteringError *liste : {fejl1, fejl2}) {
                if (liste)
                    alle->AddErrors(liste);
            }
            Linie->SetError(alle);
            fmErrorPanel->VisFejl(alle, TfmErrorPanel::tyFejl, false);
            return false;
        }
        if (HarPunkter(spoergsmaal)) {
            if (BekraeftSpoergsmaal(Linie, spoergsmaal))
                continue;
            // The open cell editor is cancelled before the rollback, so its text is not written
            // back over the restored values. A line never stored has nothing to return to and
            // leaves the grid.
            grDetail->CancelCellEdit();
            esDetail->Rollback();
            if (ny)
                grDetail->RemoveObject(Linie);
            OpdaterSum();
            return false;
        }
        break;
    }
    Linie->SetError(nullptr);
    Linie->SetkontoChanged(false);
    return true;
}

// Deletes the line on the server and answers whether it is gone. Save exceptions are handled here;
// other exceptions pass on to the caller.
bool TfrmControlFaktura::SletPaaServer(TControlFakturaDetailStateCO *Linie)
{
    TSystemKlasse *system = SystemKlasse();
    const int systemNummer = system->aktueltMedlemSystemNummer();
    bool gentaget = false;
    for (;;) {
        try {
            MedGenforsoeg(
                [&] { system->kasseregistreringFacade()->deleteControlFakturaDetailPostering(systemNummer, Linie); });
            return true;
        } catch (const EKOVSaveException &) {
            const TKOVError *fejl = Linie->Error();
            const auto *liste = dynamic_cast<const TMultiError *>(fejl);
            // The first item decides for a list; an empty list or no error at all gives 0, which
            // matches neither special case and is shown as an ordinary failure.
            const int kode = liste ? (liste->Count() > 0 ? liste->GetError(0)->Code() : 0) : fejl ? fejl->Code() : 0;
            // A lost connection leaves it open whether the server deleted the line: it is asked once more.
            if (!gentaget && kode == TQ27CorbaFacade::ErrConnectionLost) {
                // Allows one repeat: a second lost connection is reported, so the loop ends after
                // two attempts at most.
                gentaget = true;
                Linie->SetError(nullptr);
                continue;
            }
            // The deletion whose answer was lost was done: the repeat finds the line gone.
            if (gentaget && kode == 1610005) {
                // Without a repeat the same code is a real error and is shown. Here the local
                // object is marked deleted as well, since the call that should have done so ended
                // in an exception.
                Linie->SetError(nullptr);
                Linie->DeleteObject(nullptr);
                return true;
            }
            fmErrorPanel->VisFejl(fejl, TfmErrorPanel::tyFejl, true);
            return false;
        }
    }
}

// Replaces a stored line by the lines of its account link, if it has one. The steps are: find the
// link, let the user fill in the shares, store them, delete the original, and put the new lines in
// its place. Lines with errors or without a server id are left alone.
void TfrmControlFaktura::UdvidKobling(TControlFakturaDetailStateCO *Linie)
{
    if (!Linie || HarPunkter(Linie->Error()) || TKOVCorbaObject::IsNewID(Linie))
        return;
    const TTimeglas timeglas;
    bool flere = false;
    TKontokoblingStateCO *kobling = FKoblinger->FindKoblingControl(
        Linie->posteringsDato(), Linie->kontonummer(), Linie->posteringsUndertype(), flere);
    Linie->SetkontoChanged(false);
    if (flere) {
        // With several possible links none is chosen for the user; the stored line stays as it is.
        VisFejl(fmErrorPanel, TKontoKoblingController::ErrFlereKoblinger, TFejlVisning{.Ryd = false});
        return;
    }
    if (!kobling)
        return;
    fmErrorPanel->Ryd(true);
    const TEjetObjektListe koblede(FKoblinger->VisKoblingerControl(Linie, kobling, this));
    // No shares came back from the link's window, so the original line stands.
    if (!koblede || koblede->Count() == 0)
        return;

    // The coupled lines are stored before the line they replace goes, so that a failure midway loses
    // nothing and stores no share twice.
    QList<TControlFakturaDetailStateCO *> gemte;
    for (int i = 0; i < koblede->Count(); ++i) {
        auto *ny = dynamic_cast<TControlFakturaDetailStateCO *>(koblede->Objects(i));
        if (!ny || !GemLinie(ny)) {
            if (ny && ny->Error())
                fmErrorPanel->VisFejl(ny->Error(), TfmErrorPanel::tyFejl, false);
            // Undoes the shares already stored. If the second of two is refused, the first is
            // deleted again and the original line, still on the server, remains the only one.
            for (TControlFakturaDetailStateCO *gemt : gemte)
                SletPaaServer(gemt);
            return;
        }
        gemte.append(ny);
    }
    TControlFakturaStateCO *faktura = AktuelFaktura();
    TKOVObjectList *linier = faktura ? faktura->GetDetailLinier() : nullptr;
    // The position is read before the deletion, as the line may no longer be found in the list
    // afterwards.
    const int plads = linier ? linier->IndexOf(Linie) : -1;
    if (!SletPaaServer(Linie)) {
        // The original still exists, so keeping the shares would count the amount twice; they are
        // taken back.
        for (TControlFakturaDetailStateCO *gemt : gemte)
            SletPaaServer(gemt);
        return;
    }
    // The invoice's lines hold the coupled lines where the line stood.
    if (linier) {
        // Limits the position to the list's present length. A line last of three stood at 2; if
        // the list has shrunk to two, 2 is its end and the shares go in at 2, 3 and so on. A line
        // not found puts them last.
        int indeks = plads < 0 ? linier->Count() : std::min(plads, linier->Count());
        for (TControlFakturaDetailStateCO *gemt : gemte) {
            // The invoice's list needs references of its own, because koblede goes out of scope
            // when the method ends.
            gemt->IncRefCount();
            linier->Insert(indeks++, gemt);
        }
        grDetail->ShowList(linier);
    }
    grDetail->setFocus();
    OpdaterSum();
}

// Moves the open cell's text into the row first, since the row would otherwise look unchanged
// while a value is still being typed. Then it commits the row if needed; false means that changes
// remain and the dialog must stay open.
bool TfrmControlFaktura::GemTastetLinie()
{
    grDetail->UpdateCurrentCell();
    if (!grDetail->IsRowModified() && !esDetail->HasChanges())
        return true;
    return grDetail->UpdateCurrentRow() && !esDetail->HasChanges();
}

void TfrmControlFaktura::btnNaesteClick()
{
    if (!GemTastetLinie())
        return;
    TSystemKlasse *system = SystemKlasse();
    // Yesterday by the program's calendar: on 1 March 2024 the text is 20240229.
    const QString igaar = Kalender::IDag().addDays(-1).toString(QStringLiteral("yyyyMMdd"));
    // This setting is what separates the button from parking, which closes with the same result
    // but writes nothing. If the writing fails, the dialog stays open with the error.
    if (!KaldOgVisFejl(fmErrorPanel,
            [&] {
                system->stamoplysningerFacade()->writeStringConfig(
                    system->aktueltMedlemSystemNummer(), QStringLiteral("EFAKTURAAJOURDATO"), igaar);
            },
            {.Ryd = true}))
        return;
    // Set before closing, so that a close event arriving on the way out does not run the commit
    // check again.
    FLukker = true;
    done(Q27ModalResult::mrOk);
}

void TfrmControlFaktura::btnParkerClick()
{
    if (!GemTastetLinie())
        return;
    FLukker = true;
    done(Q27ModalResult::mrOk);
}

void TfrmControlFaktura::reject()
{
    // Escape leaves the step as "&Parkér" does: a typed line is stored first.
    if (!GemTastetLinie())
        return;
    FLukker = true;
    TfrmQ27Dialog::reject();
}

// Covers closing by the window itself. Ignoring the event keeps the dialog open with the
// uncommitted line; after a button or Escape the check has already been made.
void TfrmControlFaktura::closeEvent(QCloseEvent *Event)
{
    if (!FLukker && !GemTastetLinie()) {
        Event->ignore();
        return;
    }
    TfrmQ27Dialog::closeEvent(Event);
}
