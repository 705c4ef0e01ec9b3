/*
 * Shows a district's bank agreements in an upper grid and the bank lines of the chosen agreement
 * in a lower one. Choosing an agreement runs through AftaleValgt, which first saves the line being
 * edited and then loads the new lines with FSoegeParam. Edits collect in the session esBankOpl;
 * its commit calls GemKonto for the line and then OpretTilladelse for the consent, and an
 * exception from either fails the commit. Server calls go through KaldOgVisFejl, which puts errors
 * in the panel, so callers here test its result or the returned object and do not report again.
 */
#include "modules/efaktura/forms/FBcAftaleCertifikat.h"

#include <memory>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>

#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/efaktura/co/BankOplSoegeParamStateCO.h"
#include "interfaces/efaktura/co/EjendomsKontoStateCO.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVSENumber.h"
#include "kovtools/KOVSystemClass.h"
#include "kovtools/KOVUtils.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselFacadeCO.h"
#include "modules/dataoverforsel/businessclasses/TilladelseStateCO.h"
#include "modules/dataoverforsel/businessclasses/VirksomhedsTilladelseStateCO.h"
#include "modules/efaktura/businessclasses/BcAftaleCertifikatStateCO.h"
#include "modules/efaktura/businessclasses/EFakturaFacadeCO.h"
#include "modules/efaktura/businessclasses/KredsBankOplStateCO.h"
#include "modules/efaktura/forms/FOpretAftale.h"
#include "modules/hovedmodul/businessclasses/KredsStateCO.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "platform/Kalender.h"
#include "platform/Variants.h"

using namespace Q27Layout;

namespace {

// The grid's cell callback gets a column without a property as its index in text, so
// "Betalingsart" is recognised by comparing with "5".
const QString kBetalingsartKolonne = QString::number(TfrmBcAftaleCertifikat::BetalingsartKolonne);

// Today as one number, year first: 5 March 2024 gives 20240305. Such numbers compare in the same
// order as the dates they stand for, which the tests on end dates rely on.
int BankIDag()
{
    return Kalender::IDag().toString(QStringLiteral("yyyyMMdd")).toInt();
}

// A statement account as the drop-down shows it: basic account number and sub-account in one.
QString BankKontoValg(int Kontogrund, int Kontospec)
{
    // Account 1234 with sub-account 5 gives "123405". The product is worked out in 64 bits because
    // a large account number times 100 would overflow an int. The two parts stay distinguishable
    // as long as the sub-account is below 100.
    return QString::number(qint64(Kontogrund) * 100 + Kontospec);
}

// The line's statement accounts, each as the drop-down shows it, in the line's order.
QStringList BankKontoValgAf(const TKredsBankOplStateCO *Linie)
{
    QStringList valg;
    const TKOVObjectList *konti = Linie ? Linie->kontoListe : nullptr;
    // A null line, or a line whose accounts have not been built yet, gives an empty list and
    // therefore an empty drop-down.
    for (int i = 0; konti && i < konti->Count(); ++i) {
        const auto *konto = static_cast<const TEjendomsKontoStateCO *>(konti->Items(i));
        valg << BankKontoValg(konto->kontoudtogKontogrund(), konto->kontoudtogKontospec());
    }
    return valg;
}

} // namespace

TfrmBcAftaleCertifikat::TfrmBcAftaleCertifikat(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmBcAftaleCertifikat"));
    setWindowTitle(QStringLiteral("Bank oplysninger "));
    setProperty("HelpContext", HelpContext);

    // Build fills the control, controller and session members, which are null until then, so the
    // rest of the constructor must come after it.
    Build(this,
        Column({
            Q27_CONTROL(lblOverskrift).Caption("Bank oplysninger"),
            Group("Aftaler:",
                Column({
                    Q27_CONTROL(grBcAftale).MinimumSize(700, 120).Stretch(1),
                    Row({Q27_CONTROL(btnOpretAftale).Caption("&Opret aftale...").NoAutoDefault(),
                        Q27_CONTROL(btnSletAftale).Caption("&Slet aftale").NoAutoDefault(), Stretch()}),
                })),
            Group("Konti:", Column({Q27_CONTROL(grdBankOpl).MinimumSize(1100, 220).Stretch(1)})).Stretch(1),
            Row({Q27_CONTROL(btnVisNye).Caption("&Vis nye").NoAutoDefault(),
                Q27_CONTROL(btnVisAlle).Caption("Vis &alle").NoAutoDefault(),
                Q27_CONTROL(btnFortryd).Caption("&Fortryd").NoAutoDefault(),
                Q27_CONTROL(btnSlet).Caption("S&let").NoAutoDefault(), Stretch(),
                Q27_CONTROL(btnLuk).Caption("L&uk").Default(),
                Q27_CONTROL(btnHjaelp).Caption("&Hjælp").NoAutoDefault()}),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
        }),
        {Q27_CONTROLLER(pocAftale).Class<TBcAftaleCertifikatStateCO>(),
            Q27_CONTROLLER(pocBankOpl).Class<TKredsBankOplStateCO>().Session(Q27_SESSION(esBankOpl))});
    QFont overskrift = lblOverskrift->font();
    overskrift.setBold(true);
    overskrift.setPointSizeF(overskrift.pointSizeF() * 1.3);
    lblOverskrift->setFont(overskrift);
    fmErrorPanel->SkjulPanel();
    OpretKolonner();

    // A bank line is saved once the session has stored it; a refused save fails the commit, so that the
    // line keeps its changes.
    esBankOpl->SetOnKOVPostCommit([this](QObject *) {
        // GemKonto has already shown a refusal from the server in the panel, so the exception
        // carries no error of its own and serves to fail the commit.
        if (!GemKonto())
            throw EKOVSaveException(nullptr);
        // The consent is asked for after the line is stored. It may throw as well, which fails the
        // commit in the same way.
        OpretTilladelse(AktuelKonto());
    });
    esBankOpl->SetOnKOVHandleError([this](TKOVForretningsKlasse *Obj, TKOVError *Error, bool &Handled) {
        if (Error || (Obj && Obj->Error()))
            VisFejl(fmErrorPanel, Error, Obj, false);
        // Marked as handled even when there is nothing to show: the exceptions thrown by the
        // commit carry no error, because their message is already in the panel.
        Handled = true;
    });
    pocAftale->SetOnKOVChange([this](QObject *) { AftaleValgt(); });
    pocBankOpl->SetOnKOVChange([this](QObject *) {
        // While IndlaesKonti fills the grid the current line may change several times; the buttons
        // are left alone then, and IndlaesKonti updates them once at its end.
        if (!FIndlaeserKonti)
            OpdaterKnapper();
    });

    connect(btnOpretAftale, &QPushButton::clicked, this, [this] { OpretAftale(); });
    connect(btnSletAftale, &QPushButton::clicked, this, [this] { SletAftale(); });
    connect(btnVisNye, &QPushButton::clicked, this, [this] { VisKonti(true); });
    connect(btnVisAlle, &QPushButton::clicked, this, [this] { VisKonti(false); });
    connect(btnFortryd, &QPushButton::clicked, this, [this] { Fortryd(); });
    connect(btnSlet, &QPushButton::clicked, this, [this] { SletKonto(); });
    connect(btnLuk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    connect(btnHjaelp, &QPushButton::clicked, this, [] { SystemKlasse()->ShowHelp(HelpContext); });
    // "S&let" follows the grid that last took the focus.
    FFokusForbindelse = connect(qApp, &QApplication::focusChanged, this, [this] {
        // When neither grid has the focus the button stays as it was. That matters when the user
        // clicks "S&let": the focus moves from the grid to the button, which must remain enabled
        // for the click to count.
        if (grdBankOpl->HarFokus())
            btnSlet->setEnabled(true);
        else if (grBcAftale->HarFokus())
            btnSlet->setEnabled(false);
    });
    btnSlet->setEnabled(false);

    // The order matters from here: the search parameters must exist before the first load, since
    // AftaleValgt writes to them, and the district's CVR number must be read before
    // IndlaesAftaler, which lists the agreements by it.
    FSoegeParam = CreateNew<TBankOplSoegeParamStateCO>();
    HentKredsCvr();
    FSoegeParam->SetkredsNr(FKredsNr);
    OpdaterKnapper();
    IndlaesAftaler();
    SetFirstControl(grBcAftale);
    SaetGenindlaesning([this] { LaesIgen(); });
}

TfrmBcAftaleCertifikat::~TfrmBcAftaleCertifikat()
{
    // The application object outlives the dialog. Qt would drop the connection by itself only in
    // the QObject destructor, when this class's members are already gone, so a focus change during
    // the teardown could still reach the lambda.
    disconnect(FFokusForbindelse);
    // The controllers and the grids let go of each other before the lists are cleared, so that no
    // controller keeps a current object from a list that has been emptied.
    pocBankOpl->SetObject(nullptr);
    pocAftale->SetObject(nullptr);
    grdBankOpl->SetKOVLookupObjectController(nullptr);
    grBcAftale->SetKOVLookupObjectController(nullptr);
    grdBankOpl->ClearList();
    grBcAftale->ClearList();
    // Released last, because AftaleValgt and OpdaterKnapper, which hang on the controllers, read
    // it.
    TKOVForretningsKlasse::Free(FSoegeParam);
}

void TfrmBcAftaleCertifikat::OpretKolonner()
{
    // The order of the rows gives the column indexes: "Aktiv" is the fourth and must stay at index
    // 3, the value of AktivKolonne, because its cell text is found by that index.
    static const TQ27Kolonne aftaler[] = {
        {"Aftalenummer", "", "aftaleNr", tyString, 90, 16},
        {"Hovedregistreringsnummer", "", "hregnr", tyString, 100, 4},
        {"Landekode", "", "landeKode", tyString, 50, 4},
        {"Aktiv", "", "", tyString, 35, 3},
        {"Betalingsløsning", "", "bBetalLosningText", tyString, 120, 22},
    };
    TilfoejKolonner(grBcAftale, aftaler);
    grBcAftale->Loaded();
    grBcAftale->BrugSkaermensSkrift();
    grBcAftale->SetKOVLookupObjectController(pocAftale);
    grBcAftale->SetKOVEditable(false);
    grBcAftale->SetKOVMaintainEmptyLine(false);
    grBcAftale->SetOnKOVGetValue([](QObject *, TKOVForretningsKlasse *Obj, int Col, QVariant &Value) {
        if (Col == AktivKolonne)
            Value = AktivTekst(dynamic_cast<TBcAftaleCertifikatStateCO *>(Obj));
    });
    grBcAftale->SetOnKOVTextPresentation([](TKOVForretningsKlasse *Obj, const QString &Egenskab, QString &Tekst) {
        if (Egenskab == QLatin1String("bBetalLosningText"))
            Tekst = BetalingsloesningTekst(dynamic_cast<TBcAftaleCertifikatStateCO *>(Obj));
    });

    // Here too the position counts: "Betalingsart" must stay at index 5 and "Stopdato" at index 7.
    // A column inserted before them calls for new values of BetalingsartKolonne and
    // StopdatoKolonne.
    static const TQ27Kolonne konti[] = {
        {"Ejendom", "", "ejendomsNr", tyAutomatic, 80, 10, 0, 0, taRightJustify, true},
        {"CVR", "", "cvrNr", tyAutomatic, 90, 10, 0, 0, taRightJustify, true},
        {"Navn", "", "ejendomsNavn", tyString, 110, 20},
        {"Registreringsnr.", "", "regNr", tyAutomatic, 100, 4, 0, 0, taRightJustify},
        {"Kontonummer", "", "kontoNr", tyAutomatic, 110, 10, 0, 0, taRightJustify},
        {"Betalingsart", "", "", tyString, 60, 10, 0, 0, taLeftJustify, true},
        {"Startdato", "", "mandatFra", tyDate, 90, 10, 0, 0, taLeftJustify, true},
        {"Stopdato", "", "", tyDate, 90, 10, 0, 0, taLeftJustify, true},
        {"Init", "", "ajourIni", tyString, 40, 10},
        {"Dato", "", "ajourDato", tyDate, 90, 10},
    };
    TilfoejKolonner(grdBankOpl, konti);
    grdBankOpl->FindColumn(QString())->ColButtonStyle = cbsNone;
    grdBankOpl->Loaded();
    grdBankOpl->BrugSkaermensSkrift();
    grdBankOpl->SetKOVLookupObjectController(pocBankOpl);
    // Leaving a changed line commits the session by itself, and that commit is what sends the line
    // to the server through GemKonto.
    grdBankOpl->SetKOVAutoCommit(true);
    grdBankOpl->SetKOVEditable(!SystemKlasse()->readAdgang());
    grdBankOpl->SetKOVMaintainEmptyLine(false);
    grdBankOpl->SetKOVTitleSort(true);
    grdBankOpl->SetOnKOVCustomizeCell([](TKOVForretningsKlasse *Obj, const QString &Egenskab, TObjectColumn *Kolonne) {
        if (Egenskab != kBetalingsartKolonne)
            return;
        Kolonne->ColButtonStyle = cbsCombo;
        // The choices are set for each cell and not once for the column, because each line has the
        // accounts of its own property.
        Kolonne->ComboItems = BankKontoValgAf(dynamic_cast<TKredsBankOplStateCO *>(Obj));
        Kolonne->ComboValues = Kolonne->ComboItems;
    });
    grdBankOpl->SetOnKOVGetValue([](QObject *, TKOVForretningsKlasse *Obj, int Col, QVariant &Value) {
        auto *linie = dynamic_cast<TKredsBankOplStateCO *>(Obj);
        if (!linie)
            return;
        if (Col == BetalingsartKolonne) {
            const QString valgt = BankKontoValg(linie->kontoudtogKontogrund(), linie->kontoudtogKontospec());
            // An account that is not among the property's accounts shows as an empty cell,
            // although the line still holds its numbers. With 1234 and 5 stored, the cell shows
            // "123405" only if the list contains that text.
            Value = BankKontoValgAf(linie).contains(valgt) ? valgt : QString();
        } else if (Col == StopdatoKolonne) {
            const int til = linie->mandatTil()->AsInteger();
            // A mandate without an end is stored as 99991231 and shown as an empty cell, as is a
            // date of 0. 20241231 is shown as a date.
            Value = til > 0 && til < AabenSlutdato ? VarFromObject(linie->mandatTil()) : VarNull();
        }
    });
    grdBankOpl->SetOnKOVSetValue([this](TKOVForretningsKlasse *Obj, int Col, const QVariant &Value, TKOVError *&) {
        auto *linie = dynamic_cast<TKredsBankOplStateCO *>(Obj);
        if (!linie)
            return;
        // The scope places the changes made below in esBankOpl, so that they count as changes of
        // the line and can be saved or rolled back with it.
        const TKOVSessionScope session(esBankOpl);
        if (Col == BetalingsartKolonne) {
            SaetBetalingsart(linie, VarToText(Value));
        } else if (Col == StopdatoKolonne) {
            const auto *dato = VarToObjectOf<TKOVDate>(Value);
            const int til = dato ? dato->AsInteger() : 0;
            // The reverse of the display: emptying the cell stores the open end date 99991231,
            // never 0.
            linie->mandatTil()->SetAsInteger(til > 0 ? til : AabenSlutdato);
        }
    });
    grdBankOpl->SetOnKOVNewValue([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, TKOVError *&) {
        // Upper case makes the name fit the two keys that OpdaterEjendom compares with. Other
        // columns need no answer from the server and end here.
        const QString navn = Egenskab.toUpper();
        if (navn == QLatin1String("EJENDOMSNR") || navn == QLatin1String("CVRNR"))
            OpdaterEjendom(dynamic_cast<TKredsBankOplStateCO *>(Obj), navn);
    });
}

TBcAftaleCertifikatStateCO *TfrmBcAftaleCertifikat::AktuelAftale() const
{
    return dynamic_cast<TBcAftaleCertifikatStateCO *>(pocAftale->CurrentObject());
}

TKredsBankOplStateCO *TfrmBcAftaleCertifikat::AktuelKonto() const
{
    return dynamic_cast<TKredsBankOplStateCO *>(pocBankOpl->CurrentObject());
}

QString TfrmBcAftaleCertifikat::AktivTekst(const TBcAftaleCertifikatStateCO *Aftale)
{
    if (!Aftale)
        return QString();
    const int ophort = Aftale->ophort()->AsInteger();
    // An agreement counts as ended from its end date on: if today is 20240305, an end date of
    // 20240305 gives an empty text and 20240306 gives "Ja". Values up to 19000100, 0 among them,
    // count as no end date and give "Ja".
    return ophort > 19000100 && ophort <= BankIDag() ? QString() : QStringLiteral("Ja");
}

QString TfrmBcAftaleCertifikat::BetalingsloesningTekst(const TBcAftaleCertifikatStateCO *Aftale)
{
    if (!Aftale)
        return QString();
    switch (Aftale->betalLosning()) {
    case 1:
        return QString::fromUtf8("Overførselsservice");
    case 2:
        return QStringLiteral("Bank Connect");
    case 3:
        return QStringLiteral("Nordea");
    default:
        // A payment solution without a fixed text here, such as 9 or 11, shows the text that came
        // with the agreement.
        return Aftale->bBetalLosningText();
    }
}

void TfrmBcAftaleCertifikat::HentKredsCvr()
{
    const TSystemKlasse *system = SystemKlasse();
    const TMedlemsoplysningerStateCO *medlem = system->aktueltMedlem();
    // The current member's district goes first; the system's current district is used when no
    // member is chosen.
    FKredsNr = medlem ? medlem->kredsNummer() : system->aktuelKredsnr();
    FKredsCvr = 0;
    TKredsStateCO *kreds = nullptr;
    TKOVObjectList *afdelinger = nullptr;
    TKOVObjectList *kontakter = nullptr;
    const auto frigiv = qScopeGuard([&] {
        TKOVForretningsKlasse::Free(kreds);
        FreeAndNilObjectList(afdelinger);
        FreeAndNilObjectList(kontakter);
    });
    KaldOgVisFejl(fmErrorPanel, [&] {
        const TTimeglas timeglas;
        MedGenforsoeg([&] {
            // The lambda may run more than once. What an earlier attempt delivered is released
            // first, since the call would otherwise overwrite the pointers and leak the objects.
            TKOVForretningsKlasse::Free(kreds);
            kreds = nullptr;
            FreeAndNilObjectList(afdelinger);
            FreeAndNilObjectList(kontakter);
            SystemKlasse()->stamoplysningerFacade()->listKreds(FKredsNr, kreds, afdelinger, kontakter);
        });
    });
    // When the call fails, kreds stays null and FKredsCvr keeps the 0 set above, so the dialog
    // still opens and lists agreements for CVR number 0.
    if (kreds)
        FKredsCvr = kreds->cvrNr()->AsInteger();
}

void TfrmBcAftaleCertifikat::IndlaesAftaler()
{
    fmErrorPanel->SkjulPanel();
    TKOVObjectList *liste = nullptr;
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    KaldOgVisFejl(fmErrorPanel, [&] {
        const TTimeglas timeglas;
        liste = MedGenforsoeg([&] {
            return SystemKlasse()->efakturaFacade()->listGyldigeBCCAftalerMedTyper(
                int(FKredsCvr), {BankConnectKontokik, DanskeBankKontokik});
        });
    });
    grBcAftale->GenindlaesListe(liste);
    grBcAftale->RedrawList();
    // Called directly as well, so that the buttons and the bank lines follow the new list even if
    // the controller reports no change, for instance because the list is empty.
    AftaleValgt();
}

void TfrmBcAftaleCertifikat::LaesIgen()
{
    // The typing of a line whose save may have been kept goes: the line shows as the server has it.
    grdBankOpl->CancelCellEdit();
    // The rollback comes before the reload: AftaleValgt saves pending changes before it switches
    // agreement, and here they are meant to be dropped.
    esBankOpl->Rollback();
    // Forgetting the id makes the current agreement look newly chosen, so AftaleValgt loads its
    // lines again even if it is the same one as before.
    FValgtAftale.clear();
    IndlaesAftaler();
}

void TfrmBcAftaleCertifikat::AftaleValgt()
{
    TBcAftaleCertifikatStateCO *aftale = AktuelAftale();
    btnSletAftale->setEnabled(aftale != nullptr);
    const QString id = aftale ? aftale->ObjectID() : QString();
    // The controller tells each repaint; the lines load once per agreement chosen.
    if (id != FValgtAftale) {
        // Lines of the old agreement are saved before they are replaced. If that fails, the old
        // lines stay and FValgtAftale keeps the old id, so the next change report tries the switch
        // again.
        if (!GemAendringer()) {
            OpdaterKnapper();
            return;
        }
        // Noted before the loading starts, so that a change report arriving during the load finds
        // the same id and does not start a second one.
        FValgtAftale = id;
        if (aftale) {
            // A newly chosen agreement starts with all its lines, even if "Vis nye" was in force
            // for the one before.
            FSoegeParam->SetvisNye(false);
            FSoegeParam->SetbetalLosning(BankConnectKontokik);
            FSoegeParam->SetbcaftalecertifikatID(id);
            IndlaesKonti();
        } else {
            // With no agreement chosen there is nothing to load: the session is emptied first and
            // then the grid, so that no change remains for a line that is gone.
            esBankOpl->Rollback();
            grdBankOpl->RydListe();
        }
    }
    OpdaterKnapper();
}

void TfrmBcAftaleCertifikat::IndlaesKonti()
{
    fmErrorPanel->SkjulPanel();
    FIndlaeserKonti = true;
    // The guard lowers the flag on every way out, an exception included; left raised, it would
    // stop the buttons from following the current line.
    const auto slut = qScopeGuard([this] { FIndlaeserKonti = false; });
    TKOVObjectList *liste = nullptr;
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    KaldOgVisFejl(fmErrorPanel, [&] {
        const TTimeglas timeglas;
        liste = MedGenforsoeg([&] { return SystemKlasse()->efakturaFacade()->listKredsBankOpl(FSoegeParam); });
    });
    grdBankOpl->GenindlaesListe(liste);
    OpdaterKnapper();
}

void TfrmBcAftaleCertifikat::VisKonti(bool Nye)
{
    grdBankOpl->CancelCellEdit();
    // Unlike a change of agreement, switching between new and all lines drops what is still
    // unsaved instead of saving it.
    esBankOpl->Rollback();
    FSoegeParam->SetvisNye(Nye);
    IndlaesKonti();
}

void TfrmBcAftaleCertifikat::OpdaterKnapper()
{
    const bool konto = AktuelKonto() != nullptr;
    btnVisNye->setEnabled(konto);
    // An agreement without new lines shows none: the way back to all of them stays open.
    btnVisAlle->setEnabled(konto || (AktuelAftale() && FSoegeParam->visNye()));
    btnFortryd->setEnabled(konto);
}

void TfrmBcAftaleCertifikat::OpdaterEjendom(TKredsBankOplStateCO *Linie, const QString &Indtastet)
{
    if (!Linie)
        return;
    {
        // The scope ends before the server is called, so that the key numbers are in place on the
        // line when it is sent.
        const TKOVSessionScope session(esBankOpl);
        Linie->SetkredsNr(FKredsNr);
        // The server looks a property up by its number before its CVR number: the one typed names it.
        if (Indtastet == QLatin1String("CVRNR"))
            Linie->SetejendomsNr(0);
        else if (Indtastet == QLatin1String("EJENDOMSNR"))
            Linie->SetcvrNr(0);
    }
    // Stays null when the call fails. The line then keeps what was typed, and its old name and
    // accounts, and is redrawn below.
    TKredsBankOplStateCO *svar = nullptr;
    const auto frigiv = qScopeGuard([&svar] { TKOVForretningsKlasse::Free(svar); });
    KaldOgVisFejl(fmErrorPanel, [&] {
        const TTimeglas timeglas;
        svar = MedGenforsoeg([&] { return SystemKlasse()->efakturaFacade()->updateKredsBankopl(Linie); });
    });
    // A stored line is the live object the facade refreshed with the answer, its accounts included.
    if (svar && svar != Linie) {
        const TKOVSessionScope session(esBankOpl);
        Linie->SetejendomsNavn(svar->ejendomsNavn());
        Linie->SetsysNr(svar->sysNr());
        // The consent goes by the CVR number and the server saves by the property number: the line gets both
        // of the property found.
        Linie->SetcvrNr(svar->cvrNr());
        Linie->SetejendomsNr(svar->ejendomsNr());
        // The accounts are the property's: those of a property entered before go.
        Linie->SetKontoListe(svar->kontoListe);
        // The list now belongs to Linie. The answer must forget it before the guard releases it,
        // because its destructor would otherwise free the list that the line holds.
        // SetKontoListe(nullptr) would free it too, hence the plain assignment.
        svar->kontoListe = nullptr;
    }
    grdBankOpl->RedrawCurrentRow();
}

void TfrmBcAftaleCertifikat::SaetBetalingsart(TKredsBankOplStateCO *Linie, const QString &Tekst)
{
    // With the accounts 1234/5 and 1234/6, "123406" selects the second, "999" leaves the line as
    // it was, and an empty text clears both numbers. If the property has no accounts, a number
    // clears them as well.
    const TKOVObjectList *konti = Linie->kontoListe;
    bool erTal = false;
    const qint64 valgt = Tekst.trimmed().toLongLong(&erTal);
    if (konti && konti->Count() > 0 && erTal) {
        for (int i = 0; i < konti->Count(); ++i) {
            const auto *konto = static_cast<const TEjendomsKontoStateCO *>(konti->Items(i));
            // Put together in the same way as in BankKontoValg, so that each text offered in the
            // drop-down finds its account again. The two must be changed together.
            if (qint64(konto->kontoudtogKontogrund()) * 100 + konto->kontoudtogKontospec() == valgt) {
                Linie->SetkontoudtogKontogrund(konto->kontoudtogKontogrund());
                Linie->SetkontoudtogKontospec(konto->kontoudtogKontospec());
                return;
            }
        }
        return;
    }
    Linie->SetkontoudtogKontogrund(0);
    Linie->SetkontoudtogKontospec(0);
}

// Sends the current line and returns true only when the server was reached and held nothing
// against it. False makes the commit fail, also when there is no current line.
bool TfrmBcAftaleCertifikat::GemKonto()
{
    fmErrorPanel->SkjulPanel();
    TKredsBankOplStateCO *linie = AktuelKonto();
    if (!linie)
        return false;
    {
        const TKOVSessionScope session(esBankOpl);
        linie->SetkredsNr(FKredsNr);
    }
    std::unique_ptr<TKOVError> indsigelser;
    QString initialer;
    const bool sendt = KaldOgVisFejl(fmErrorPanel, [&] {
        const TTimeglas timeglas;
        MedGenforsoeg([&] {
            // Each attempt starts with no error and hands over what it got, so indsigelser ends up
            // with the objections of the last attempt and the earlier ones are released.
            TKOVError *fejl = nullptr;
            SystemKlasse()->efakturaFacade()->saveKredsBankOpl(linie, fejl, initialer);
            indsigelser.reset(fejl);
        });
    });
    // Two kinds of failure are told apart: here the call itself failed and KaldOgVisFejl has shown
    // why, while below the server answered with objections that still have to be shown.
    if (!sendt)
        return false;
    linie->SetajourIni(initialer);
    if (indsigelser) {
        VisFejl(fmErrorPanel, indsigelser.get(), {.Ryd = true});
        return false;
    }
    // The list is not read again after a save, so the date column is brought up to date here with
    // today's date.
    linie->ajourDato()->SetAsInteger(BankIDag());
    grdBankOpl->RedrawCurrentRow();
    return true;
}

// Looks for an existing consent for the line's CVR number and, if there is none, builds one from
// today and sends it. A failed call throws; objections to the consent itself are shown but leave
// the commit standing.
void TfrmBcAftaleCertifikat::OpretTilladelse(TKredsBankOplStateCO *Linie)
{
    if (!Linie)
        return;
    // CVR numbers have eight digits, so the largest, 99999999, fits in an int.
    const int cvr = int(Linie->cvrNr());
    std::unique_ptr<TMultiError> indsigelser;
    // A refusal fails the commit as the line's own would: the line keeps its changes, and saving it again
    // (the server keeps one line per property) asks for the consent again.
    const bool gemt = KaldOgVisFejl(fmErrorPanel,
        [&] {
            const TTimeglas timeglas;
            TSystemKlasse *system = SystemKlasse();
            if (MedGenforsoeg([&] {
                    return SystemKlasse()->DataoverforselFacade()->hentEjendomSystemNummerViaSamtykkeForCvrProjVirk(
                        cvr, BankIDag(), SamtykkeProjNr, SamtykkeVirkNr);
                })
                > 0)
                return;
            const int sysNr
                = MedGenforsoeg([&] { return SystemKlasse()->stamoplysningerFacade()->hentSysnrFromCvrNr(cvr); });
            TVirksomhedsTilladelseStateCO *virksomhed = MedGenforsoeg([&] {
                return SystemKlasse()->DataoverforselFacade()->findVirksomhedSamtykke(SamtykkeProjNr, SamtykkeVirkNr);
            });
            auto *tilladelse = CreateNew<TTilladelseStateCO>();
            const auto frigiv = qScopeGuard([tilladelse] { TKOVForretningsKlasse::Free(tilladelse); });
            tilladelse->SetsysNr(sysNr);
            tilladelse->Setprodgren(0);
            tilladelse->Setvirkid(virksomhed ? virksomhed->ObjectID() : QString());
            tilladelse->SetkundeLevNr(Linie->cvrNr());
            tilladelse->periodeFra()->SetAsInteger(BankIDag());
            tilladelse->Setsted(0);
            // Released once its id has been taken over; the calls below do not use it.
            TKOVForretningsKlasse::Free(virksomhed);
            MedGenforsoeg([&] {
                TMultiError *fejl = nullptr;
                system->DataoverforselFacade()->gemTilladelser(tilladelse, fejl);
                indsigelser.reset(fejl);
            });
        },
        {.KastUdenFejl = false});
    if (!gemt)
        throw EKOVSaveException(nullptr);
    // The bank line is saved either way; what the server held against its consent is shown, each entry.
    if (indsigelser && indsigelser->Count() > 0) {
        VisFejl(fmErrorPanel, indsigelser.get(), {.Ryd = true});
        // Tells done that the panel holds a message the user has not seen yet, since the commit
        // itself goes through.
        FSamtykkeAfvist = true;
    }
}

bool TfrmBcAftaleCertifikat::GemAendringer()
{
    // Moves the text of the cell being typed in to the line first; without it, HasChanges would
    // miss an entry that has not left its cell.
    grdBankOpl->UpdateCurrentCell();
    if (!esBankOpl->HasChanges())
        return true;
    TKOVForretningsKlasse *fejlende = nullptr;
    // The commit inside this call runs GemKonto and OpretTilladelse, which show their own errors,
    // so the failing object is not needed afterwards.
    return esBankOpl->SaveChanges(fejlende);
}

void TfrmBcAftaleCertifikat::Fortryd()
{
    // Runs after all the steps below and on the early return too, so the panel ends up hidden
    // whatever was shown in it.
    const auto skjul = qScopeGuard([this] { fmErrorPanel->SkjulPanel(); });
    // The grid's cancel already rolls the row back: whether there was anything to undo is asked first.
    const bool aendret = esBankOpl->HasChanges();
    grdBankOpl->CancelCellEdit();
    if (!aendret)
        return;
    esBankOpl->Rollback();
    if (TKredsBankOplStateCO *linie = AktuelKonto()) {
        pocBankOpl->RefreshObject();
        // The rollback restores the line's numbers but not kontoListe, which is kept outside the
        // copied state. The server is asked again for the accounts of the restored property; the
        // empty key keeps both numbers as they are.
        OpdaterEjendom(linie, QString());
    }
    grdBankOpl->RedrawList();
}

void TfrmBcAftaleCertifikat::SletKonto()
{
    TKredsBankOplStateCO *linie = AktuelKonto();
    if (!linie)
        return;
    const TTimeglas timeglas;
    grdBankOpl->CancelCellEdit();
    // A line with a new id does not exist on the server yet, so it is removed here without a call.
    if (TKOVCorbaObject::IsNewID(linie)) {
        esBankOpl->Rollback();
        // The rollback may already have taken the new line out of the list. IndexOf looks for the
        // pointer, and the line is removed only if it is still there.
        if (grdBankOpl->GetObjectList()->IndexOf(linie) >= 0)
            grdBankOpl->RemoveObject(linie);
        OpdaterKnapper();
        return;
    }
    // Copied while the line is at hand, so the call does not depend on the object. If the server
    // refuses, the method stops with the line still in the grid.
    const QString id = linie->ObjectID();
    if (!KaldOgVisFejl(fmErrorPanel, [&] { SystemKlasse()->efakturaFacade()->sletKonto(id); }, {.Ryd = true}))
        return;
    // Changes to the deleted line are dropped before the reload, or the next save would send a
    // line that the server no longer has.
    esBankOpl->Rollback();
    IndlaesKonti();
}

void TfrmBcAftaleCertifikat::SletAftale()
{
    fmErrorPanel->SkjulPanel();
    TBcAftaleCertifikatStateCO *aftale = AktuelAftale();
    if (!aftale)
        return;
    const QString tekst = QString::fromUtf8("Du er i gang med at slette aftalenummer %1. Ønsker du at fortsætte? ")
                              .arg(aftale->aftaleNr());
    if (ShowKOVMessageBox(tekst, QString::fromUtf8("Bekræft"),
            KOVMessageBox::MB_OKCANCEL | KOVMessageBox::MB_ICONQUESTION | KOVMessageBox::MB_TASKMODAL)
        != KOVMessageBox::IDOK)
        return;
    // The id is taken after the question has been answered with OK; any other answer leaves the
    // agreement untouched.
    const QString id = aftale->ObjectID();
    const bool slettet = KaldOgVisFejl(fmErrorPanel, [&] {
        const TTimeglas timeglas;
        MedGenforsoeg([&] { SystemKlasse()->efakturaFacade()->deleteBankAftale(id); });
    });
    // The reload also moves the bank lines on: AftaleValgt sees that the current id has changed
    // and loads or clears the lower grid.
    if (slettet)
        IndlaesAftaler();
}

void TfrmBcAftaleCertifikat::OpretAftale()
{
    // The new agreement is created for the district read at the start. The list is read again only
    // if the dialog ends with OK, so a cancelled one costs no server call.
    const std::unique_ptr<TfrmOpretAftale> dialog(TfrmQ27Dialog::Create<TfrmOpretAftale>(this, FKredsCvr, FKredsNr));
    if (dialog->exec() == Q27ModalResult::mrOk)
        IndlaesAftaler();
}

void TfrmBcAftaleCertifikat::done(int Result)
{
    // A consent refused while the line was saved on the way out is shown before the dialog goes.
    FSamtykkeAfvist = false;
    if (!GemAendringer() || FSamtykkeAfvist)
        return;
    TfrmQ27Dialog::done(Result);
}
