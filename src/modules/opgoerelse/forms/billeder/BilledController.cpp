/*
 * Keeps the registry of statement pictures, builds the statement menu from it and takes the user
 * from picture to picture. A picture is first activated on the server and then shown:
 * AktiverBillede settles the warnings and notes the answer, VisBilledform queues the opening, and
 * AabnVentende opens the form and passes the answer on to it. VisNaesteBillede lets the server
 * name the picture instead. The history opens forms directly and activates them afterwards. All of
 * this works on one shared instance, whose fields carry the pending class, the last answer and the
 * history position between the steps.
 */
#include "modules/opgoerelse/forms/billeder/BilledController.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScopeGuard>

#include "controls/Q27Dialog.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVRequestHandler.h"
#include "modules/main/ErrorLog.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/main/forms/opgavevalg/FOpgavevalg.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseFacadeCO.h"
#include "modules/opgoerelse/forms/billeder/FOpgorelseBilledeSuper.h"
#include "modules/opgoerelse/forms/billeder/OpgoerelseBilledDialoger.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"
#include "platform/Exception.h"

namespace {

// Shown in a picture that opens although the server answered that it was not activated.
constexpr int kIkkeAktiveret = 1702104;
// The error from naeste() that leads back to the task selection instead of being shown.
constexpr int kOpgoerelseAfsluttet = 1701002;

// The statement menu top to bottom: a group (a caption) or single items (null).
struct TMenuGruppe
{
    // UTF-8, as are the codes, since both hold Danish letters.
    const char *Caption;
    std::initializer_list<const char *> Koder;
};

// The order here is the order on screen. A code must stand here or in kAnalyseKoder, or
// VisBilledform throws for it.
const TMenuGruppe kMenuLayout[] = {
    {nullptr, {"SM"}},
    {"&Mellemregninger frie", {"M0", "M1", "M2", "M3", "M4", "M5", "M6", "M7", "M8", "M9"}},
    {"&Investeringer", {"IK1", "IK2", "IS1", "IS2", "IG", "IB", "ID", "IR", "II", "IA", "IY"}},
    {"&Løn, privat, skat m.m.", {"LE", "LL", "LB", "LA", "LI", "LK", "LÆ", "LP", "LS", "LF", "LM", "LD"}},
    {"&Finansielle aktiver og passiver",
        {"FA", "FO", "FB", "FT", "FP", "FF", "FR", "FG", "FV", "FI", "FD", "FH", "FM"}},
    {nullptr, {"EJ"}},
    {"&Overførsel til privat", {"OE", "OP"}},
    {"Husdyr&brug", {"BK", "BV", "BS", "BF", "BP", "BH", "BG", "BC", "BN"}},
    {"Mar&kbrug/Foder", {"KK", "KT", "KF", "KÆ", "KR", "KA", "KI", "KG", "KO", "KE", "KØ", "KP", "KD", "KH"}},
    {"Omsætning i ø&vrigt", {"VA1", "VM", "VB", "VV", "VS", "VT", "VE", "VL", "VR", "VF", "VD"}},
    {"&Afskrivning", {"AOD", "AOS", "ASD", "ASS"}},
    {nullptr, {"TB"}},
    {"A&nden virksomhed", {"NI", "NT", "NB", "NP", "NR", "NV", "NA", "N1", "N2", "N3", "N4", "N5", "N6", "N7", "N8"}},
    {"Disponering, skat og egenkapital", {"DA", "DI", "IDS", "LU", "FE"}},
    {nullptr, {"ZM", "MX"}},
    {"Afslut op&gørelse", {"GT", "GD", "GS"}},
};

// Shown through the main window's own analysis menu, never as items of the statement menu.
const char *const kAnalyseKoder[] = {"SÆ", "SK", "SD", "SA", "SS", "SØ", "SP", "SF", "SO"};

// Built at the first call and kept, so pointers into the list stay valid for the rest of the run.
// The rows share the same six offsets and differ in base and codes.
const std::vector<THelpContextInfo> &HjaelpKontekster()
{
    static const std::vector<THelpContextInfo> raekker = [] {
        const std::pair<int, const char *> tabel[] = {
            {8090000, "BC,BF,BG,BH,BK,BP,BS,BV"},
            {8100000, "BN"},
            {8170000, "KK,KT,KF,KÆ,KR,KA,KI,KG,KE,KØ,KP,KD,KH,VM,VB,VV,VS,VT,VE,VR,VF,VD"},
            {8220000, "VA1"},
            {8230000, "VL"},
            {8240000, "KO"},
            {8190000, "NB"},
            {8050000, "FI,FT,FG,FV,FH,FS,FE"},
            {8180000, "NI,NT,LD"},
            {8060000, "FA,FB,FO,FF,FD,FM"},
            {8200000, "NV"},
            {8070000, "FP,NP,FR,NR"},
            {8210000, "NA"},
            {8260000, "LE,LL,LB,LA,LI,LK,LÆ,LP,LF"},
            {8430000, "LU"},
            {8440000, "LS"},
            {8110000, "IK1,IK2,IS1,IS2"},
            {8120000, "IG,IB,ID,IR,II,IA,IY"},
            {8130000, "N1,N2,N3,N4,N5,N6,N7,N8"},
            {8150000, "M0,M1,M2,M3,M4,M5,M6,M7,M8,M9"},
            {8360000, "TB"},
            {8320000, "ASS"},
            {8330000, "ASD"},
            {8280000, "AOS,AOD"},
            {8370000, "EJ"},
            {8390000, "LM"},
            {8380000, "GT"},
            {8400000, "DA"},
            {8410000, "DI"},
            {8420000, "DD"},
            {8350000, "SM"},
            {8340000, "ZM"},
            {8080000, "OE,OP"},
        };
        std::vector<THelpContextInfo> liste;
        for (const auto &[base, koder] : tabel)
            liste.push_back({base, {100, 110, 120, 130, 140, 150}, QString::fromUtf8(koder).split(u',')});
        return liste;
    }();
    return raekker;
}

// The letters a component name cannot hold, and their spelling in one.
const std::pair<QChar, const char *> kNavneTegn[]
    = {{u'Å', "_AA"}, {u'Æ', "_AE"}, {u'Ø', "_OE"}, {u'å', "_aa"}, {u'æ', "_ae"}, {u'ø', "_oe"}};

// Queues the function on a handler that frees itself once it has run. The caller's try blocks and
// local variables are gone by then, so the functions passed in look up the controller and main
// window afresh.
void EfterHaendelsen(std::function<void()> Udfoer)
{
    auto *handler = new TKOVRequestHandler(nullptr);
    handler->SetKOVFreeOnRequestHandled(true);
    handler->PostRequest(new TKOVFunctionRequest(std::move(Udfoer)));
}

} // namespace

// Created at the first call, so a picture can be registered during static initialisation, whatever
// the order.
TBilledController &TBilledController::Instans()
{
    static TBilledController controller;
    return controller;
}

QString TBilledController::BilledKodeAf(TfrmQ27Class FormKlasse)
{
    return TfrmOpgorelseBilledeSuper::BilledKode(FormKlasse);
}

// ---------------------------------------------------------------------------------------------------
// The registry

void TBilledController::RegistrerBillede(const QString &Kode, TfrmQ27Class FormKlasse, const QString &Caption,
    const QString &Vinduestitel, const QString &HjaelpTitel)
{
    // Without a code there is no key, and a null class is what ErstatBillede and GendanBillede use
    // for "not registered".
    if (Kode.isEmpty() || FormKlasse.IsNull())
        throw Exception(QStringLiteral("Billedet %1 har ingen billedkode").arg(FormKlasse.ClassName()));
    TBilledController &c = Instans();
    const QString noegle = Kode.toUpper();
    // The first registration of a code stands; a later one is ignored without a message. Keys are
    // upper case, so "ik1" and "IK1" are the same picture.
    if (!c.FRegistrering.contains(noegle))
        c.FRegistrering.insert(noegle, TBilledInfo{Kode, FormKlasse, Caption, Vinduestitel, HjaelpTitel});
}

// Puts another form behind a code, or removes the code if the class is null, and returns what
// stood there. Keep the answer for GendanBillede: a null class in it means that the code was free,
// and restoring then removes it again.
TBilledInfo TBilledController::ErstatBillede(const QString &Kode, TfrmQ27Class FormKlasse, const QString &Caption)
{
    TBilledController &c = Instans();
    const QString noegle = Kode.toUpper();
    const TBilledInfo tidligere = c.FRegistrering.value(noegle, TBilledInfo{Kode, TfrmQ27Class(), QString(), {}, {}});
    if (FormKlasse.IsNull())
        c.FRegistrering.remove(noegle);
    else
        c.FRegistrering.insert(noegle, TBilledInfo{Kode, FormKlasse, Caption, {}, {}});
    return tidligere;
}

void TBilledController::GendanBillede(const TBilledInfo &Tidligere, const QString &Kode)
{
    TBilledController &c = Instans();
    if (Tidligere.FormKlasse.IsNull())
        c.FRegistrering.remove(Kode.toUpper());
    else
        c.FRegistrering.insert(Kode.toUpper(), Tidligere);
}

// The pointer leads into the registry itself, so do not hold it across a call that registers,
// replaces or removes a picture.
const TBilledInfo *TBilledController::FindBillede(const QString &Kode)
{
    const TBilledController &c = Instans();
    const auto it = c.FRegistrering.constFind(Kode.toUpper());
    return it == c.FRegistrering.cend() ? nullptr : &*it;
}

// Compares exact case, unlike the registry, and the first row with the code wins. Null means that
// no row has it, as for "SÆ", and the form then keeps the help contexts it has.
const THelpContextInfo *TBilledController::FindHjaelpKontekst(const QString &Kode)
{
    for (const THelpContextInfo &raekke : HjaelpKontekster()) {
        if (raekke.Koder.contains(Kode))
            return &raekke;
    }
    return nullptr;
}

QStringList TBilledController::MenuKoder()
{
    return Instans().FMenuKoder;
}

// ---------------------------------------------------------------------------------------------------
// The statement menu

QString TBilledController::MenuNavn(const QString &Kode)
{
    QString navn = QStringLiteral("mni");
    for (const QChar tegn : Kode) {
        const auto *erstat = std::find_if(
            std::begin(kNavneTegn), std::end(kNavneTegn), [tegn](const auto &Par) { return Par.first == tegn; });
        if (erstat != std::end(kNavneTegn))
            navn += QLatin1String(erstat->second);
        else
            navn += tegn;
    }
    return navn;
}

// The reverse of MenuNavn: three characters are cut off and the spellings turned back, so
// "mniK_AE" gives "KÆ". Case must count, since "_AE" and "_ae" stand for different letters. A code
// that itself held such a spelling would not survive the round trip.
QString TBilledController::KodeAfMenuNavn(const QString &Navn)
{
    QString kode = Navn.mid(3);
    for (const char *stavning : {"_AE", "_OE", "_AA", "_ae", "_oe", "_aa"}) {
        const auto *par = std::find_if(std::begin(kNavneTegn), std::end(kNavneTegn),
            [stavning](const auto &Par) { return qstrcmp(Par.second, stavning) == 0; });
        kode.replace(QLatin1String(stavning), QString(par->first), Qt::CaseSensitive);
    }
    return kode;
}

// Refills the list of known codes and, if there is a main window, its menu. An item appears when
// its code is among the task's codes and has a registered form; without access it is there but
// disabled.
void TBilledController::OpbygOpgoerelsesMenu(const QStringList &Opgavekoder)
{
    TBilledController &c = Instans();
    const TSystemKlasse *system = SystemKlasse();
    const bool adgang = system && system->HasAccess(false, false, false, false, true);
    c.FMenuKoder.clear();
    TfrmMainForm *hoved = Hovedvindue();
    QMenu *menu = hoved ? hoved->TomOpgoerelsesMenu() : nullptr;

    for (const TMenuGruppe &gruppe : kMenuLayout) {
        QMenu *undermenu = nullptr;
        if (gruppe.Caption && menu) {
            undermenu = new QMenu(QString::fromUtf8(gruppe.Caption), menu);
            menu->addMenu(undermenu);
            undermenu->menuAction()->setEnabled(adgang);
        }
        bool tom = true;
        for (const char *k : gruppe.Koder) {
            const QString kode = QString::fromUtf8(k);
            // Added before the tests below, so a code without a menu item is still one that
            // VisBilledform accepts.
            c.FMenuKoder.append(kode);
            const TBilledInfo *info = FindBillede(kode);
            if (!menu || !Opgavekoder.contains(kode) || !info)
                continue;
            QMenu *ejer = undermenu ? undermenu : menu;
            auto *punkt = new QAction(info->Caption, ejer);
            punkt->setObjectName(MenuNavn(kode));
            punkt->setEnabled(adgang);
            // The item is also the context object, so the connection ends when the item is
            // deleted.
            QObject::connect(punkt, &QAction::triggered, punkt, [punkt] { MenuKlik(punkt); });
            ejer->addAction(punkt);
            tom = false;
        }
        // A group with no items stays visible but disabled, with a placeholder inside.
        if (undermenu && tom) {
            undermenu->addAction(new QAction(QStringLiteral("dummy"), undermenu));
            undermenu->menuAction()->setEnabled(false);
        }
    }
    // These get no item here but must be known to VisBilledform all the same.
    for (const char *kode : kAnalyseKoder)
        c.FMenuKoder.append(QString::fromUtf8(kode));
    // The main menu's help context, as its other items have.
    if (menu)
        TfrmQ27::SaetMenuHjaelp(menu);
}

void TBilledController::MenuKlik(QObject *Sender)
{
    const auto *punkt = qobject_cast<QAction *>(Sender);
    if (!punkt)
        return;
    // An exception must not leave a slot and run into Qt's event loop, so it ends here.
    try {
        const QString kode = KodeAfMenuNavn(punkt->objectName());
        TTimeglas timeglas;
        if (AktiverBillede(kode))
            VisBilledform(kode, Instans().FFejlpanel);
    } catch (const std::exception &E) {
        HaandterUndtagelse(Hovedvindue(), E);
    }
}

// ---------------------------------------------------------------------------------------------------
// Activating and showing a picture

bool TBilledController::AktiverBillede(const QString &Kode)
{
    TBilledController &c = Instans();
    TSystemKlasse *system = SystemKlasse();
    if (!system)
        return false;
    TTimeglas timeglas;
    int vaegt = 0;
    try {
        for (;;) {
            TMultiError *modtaget = nullptr;
            bool aktiveret = false;
            try {
                aktiveret = system->opgoerelseBillederFacade()->aktiverBillede(modtaget, vaegt, Kode);
            } catch (...) {
                // The call may have filled the pointer before it threw, and nothing owns it yet.
                delete modtaget;
                throw;
            }
            const std::unique_ptr<TMultiError> advarsler(modtaget);
            c.FAktiveret = aktiveret;
            if (!advarsler || advarsler->Count() == 0) {
                // Kept so that GenaktiverAabentBillede can repeat the call with the warnings
                // already accepted.
                c.FAktiveretKode = Kode;
                c.FAccepteredeAdvarsler = vaegt;
                return true;
            }
            vaegt = BekraeftAdvarsler(advarsler.get());
            if (vaegt == 0)
                return false;
        }
    } catch (const EKOVSaveException &E) {
        const TKOVError *fejl = TfrmQ27::KaldetsFejl(E);
        TfrmMainForm *hoved = Hovedvindue();
        if (fejl && hoved && hoved->AktueltModul()) {
            // The exception's error is const and visFejlmeddelelse takes one that is not, so it
            // gets a copy that is freed afterwards.
            const std::unique_ptr<TKOVError> kopi(fejl->Clone());
            hoved->AktueltModul()->visFejlmeddelelse(kopi.get(), nullptr);
        }
        return false;
    }
}

void TBilledController::GenaktiverAabentBillede()
{
    TBilledController &c = Instans();
    TSystemKlasse *system = SystemKlasse();
    if (!system)
        return;
    // The mark first: the server activates no picture and stores no change of a statement marked in use by
    // another session, and the lost one keeps its mark.
    try {
        TfrmOpgorelseBilledeSuper::MarkerIBrugIgen();
    } catch (const EKOVSaveException &E) {
        TfrmQ27::VisFejl(c.BilledFejlPanel(), TfrmQ27::KaldetsFejl(E));
    }
    if (!c.FAktuelBilledform)
        return;
    const QString kode = c.FAktuelBilledform->BilledKode();
    // The picture stays open as it is: the answer and any warnings were the first activation's.
    TMultiError *advarsler = nullptr;
    // Captured by reference, because the pointer is first set by the call below.
    const auto frigiv = qScopeGuard([&advarsler] { delete advarsler; });
    try {
        // The accepted weight belongs to the picture activated last. If another one is open, 0 is
        // sent, since its warnings were not the ones accepted.
        system->opgoerelseBillederFacade()->aktiverBillede(
            advarsler, kode == c.FAktiveretKode ? c.FAccepteredeAdvarsler : 0, kode);
    } catch (const EKOVSaveException &E) {
        // The reconnect stands all the same; the picture tells why "N&æste" may not go on from it.
        TfrmQ27::VisFejl(c.BilledFejlPanel(), TfrmQ27::KaldetsFejl(E));
    }
}

// Opens the picture's form, or asks the server for the next picture if the code has no form. The
// opening is queued, so the form is not there yet when this returns.
void TBilledController::VisBilledform(const QString &Kode, TfmErrorPanel *Fejlpanel)
{
    TBilledController &c = Instans();
    if (!c.FMenuKoder.contains(Kode))
        throw Exception(
            QStringLiteral("Du mangler at tilføje billede %1 til Opgørelses-menuen (i BilledController)").arg(Kode));
    c.FAktuelKode = Kode;
    c.FFejlpanel = Fejlpanel;
    if (const TBilledInfo *info = FindBillede(Kode)) {
        // Held in a field, not in the queued function: if another picture is asked for before the
        // queue runs, the later one is opened.
        c.FVentendeKlasse = info->FormKlasse;
        EfterHaendelsen([] { Instans().AabnVentende(); });
        return;
    }
    // A server that keeps naming pictures no form shows would be asked for ever.
    if (c.FOversprungne.contains(Kode))
        throw Exception(QStringLiteral("Billedet %1 findes ikke i denne udgave af Q27").arg(Kode));
    c.FOversprungne.append(Kode);
    // VisNaesteBillede calls back into this method, so the skipped codes must last through the
    // nested calls and are cleared by the outermost. If the server names X, Y and X again, all
    // without a form, the third call finds X in the list and throws, and the depth falls from 2 to
    // 0 on the way out.
    ++c.FVisDybde;
    const auto ryd = qScopeGuard([&c] {
        if (--c.FVisDybde == 0)
            c.FOversprungne.clear();
    });
    VisNaesteBillede();
}

void TBilledController::AabnVentende()
{
    TfrmMainForm *hoved = Hovedvindue();
    if (!hoved || FVentendeKlasse.IsNull())
        return;
    TTimeglas timeglas;
    TfrmQ27 *form = hoved->AabnModul(FVentendeKlasse, false, false);
    // Null when the module opened is not a statement picture; OpdaterBilledform then has no form
    // to inform.
    FAktuelBilledform = qobject_cast<TfrmOpgorelseBilledeSuper *>(form);
    if (form)
        OpdaterBilledform();
}

void TBilledController::OpdaterBilledform()
{
    TfrmOpgorelseBilledeSuper *form = FAktuelBilledform;
    if (form) {
        if (const THelpContextInfo *raekke = FindHjaelpKontekst(form->BilledKode()))
            form->SaetHjaelpKontekster(raekke->Base, raekke->Offsets);
        form->SetBilledeAktiveret(FAktiveret);
        if (!FAktiveret)
            TfrmQ27::VisFejl(form->FejlPanel(), kIkkeAktiveret);
    }
    // The answer is used once. Without this, a refusal would also mark the next form opened
    // without an activation of its own.
    FAktiveret = true;
}

// The open picture's panel comes first, then the one given to the latest VisBilledform, which may
// be null.
TfmErrorPanel *TBilledController::BilledFejlPanel() const
{
    return FAktuelBilledform ? FAktuelBilledform->FejlPanel() : FFejlpanel.data();
}

// Repeats naeste() with the accepted weight, as AktiverBillede does, and shows the picture it
// names. The code counts only when no warnings came with it.
void TBilledController::VisNaesteBillede()
{
    TBilledController &c = Instans();
    TSystemKlasse *system = SystemKlasse();
    if (!system)
        return;
    try {
        QString kode;
        {
            TTimeglas timeglas;
            int vaegt = 0;
            for (;;) {
                TMultiError *modtaget = nullptr;
                try {
                    kode = system->opgoerelseFacade()->naeste(modtaget, vaegt);
                } catch (...) {
                    delete modtaget;
                    throw;
                }
                const std::unique_ptr<TMultiError> advarsler(modtaget);
                if (!advarsler || advarsler->Count() == 0)
                    break;
                vaegt = BekraeftAdvarsler(advarsler.get());
                // A refused warning keeps the user where he is.
                if (vaegt == 0)
                    return;
            }
        }
        VisBilledform(kode, c.FFejlpanel);
    } catch (const EKOVSaveException &E) {
        // An error tied to an object is shown first. Of the others, the one for a finished
        // statement leaves the pictures, and the rest go to the error panel.
        if (E.Object())
            TfrmQ27::VisFejl(c.BilledFejlPanel(), E.Object()->Error());
        else if (E.Error() && E.Error()->Code() == kOpgoerelseAfsluttet)
            c.TilbageTilOpgavevalg();
        else
            TfrmQ27::VisFejl(c.BilledFejlPanel(), E.Error());
    }
}

// Runs in two queued steps: the task selection is opened first, and the statement is started and
// the overview shown in a later step, when the caller has long returned.
void TBilledController::TilbageTilOpgavevalg()
{
    EfterHaendelsen([] {
        TfrmMainForm *hoved = Hovedvindue();
        const TfrmQ27Class opgavevalg = TfrmMainForm::OpgavevalgKlasse();
        if (!hoved || opgavevalg.IsNull())
            return;
        hoved->AabnModul(opgavevalg, false, false);
        EfterHaendelsen([] {
            TSystemKlasse *system = SystemKlasse();
            if (!system)
                return;
            {
                TTimeglas timeglas;
                TMultiError *ingen = nullptr;
                system->opgoerelseFacade()->startOpgorelse(true, ingen, 0);
                delete ingen;
            }
            // The status overview over the main window for the task period; until its unit registers it
            // the user stays in the task selection. A picture picked there opens.
            const auto &oversigt = Tjeneste<TBilledTilstandeOversigt>();
            TfrmMainForm *hovedvindue = Hovedvindue();
            if (!oversigt || !hovedvindue)
                return;
            TKOVDate fra;
            TKOVDate til;
            fra.SetAsInteger(system->opgaveValgFradato());
            til.SetAsInteger(system->opgaveValgTildato());
            QString valgt;
            oversigt(hovedvindue, fra, til, true, valgt);
            // Empty when nothing was picked in the overview; the user then stays in the task
            // selection.
            if (!valgt.isEmpty())
                AabnBillede(valgt);
        });
    });
}

// True means that the activation went through and the picture was asked for; the form itself opens
// later from the queue.
bool TBilledController::AabnBillede(const QString &Kode)
{
    if (!AktiverBillede(Kode))
        return false;
    VisBilledform(Kode, Instans().FFejlpanel);
    return true;
}

bool TBilledController::VisBilledeForForm(TfrmQ27Class FormKlasse)
{
    return AabnBillede(BilledKodeAf(FormKlasse));
}

// ---------------------------------------------------------------------------------------------------
// The history

void TBilledController::TilfoejHistorik(TfrmQ27Class FormKlasse)
{
    TBilledController &c = Instans();
    // Gaa is opening a form that already stands in the history, so it must not be added again.
    if (c.FNavigerer)
        return;
    // A new picture after going back drops what lay ahead: with A, B, C, D and the position at B,
    // opening E gives A, B, E.
    if (!c.FHistorik.empty() && c.FHistorikIndeks + 1 < int(c.FHistorik.size()))
        c.FHistorik.erase(c.FHistorik.begin() + c.FHistorikIndeks + 1, c.FHistorik.end());
    c.FHistorik.push_back({FormKlasse});
    c.FHistorikIndeks = int(c.FHistorik.size()) - 1;
}

// Forgets the way to the current picture but keeps the picture itself as the only entry. The clamp
// keeps the lookup within the list.
void TBilledController::NulstilHistorik()
{
    TBilledController &c = Instans();
    if (c.FHistorik.empty())
        return;
    const TBilledValgtInfo aktuel = c.FHistorik.at(std::clamp(c.FHistorikIndeks, 0, int(c.FHistorik.size()) - 1));
    c.FHistorik = {aktuel};
    c.FHistorikIndeks = 0;
}

void TBilledController::RydHistorik()
{
    TBilledController &c = Instans();
    c.FHistorik.clear();
    c.FHistorikIndeks = 0;
}

bool TBilledController::KanGaaTilbage()
{
    return Instans().FHistorikIndeks > 0;
}

bool TBilledController::KanGaaFrem()
{
    const TBilledController &c = Instans();
    // The size is made signed before 1 is taken off: an empty history gives -1 and the answer
    // false, where an unsigned size would wrap round to a huge number.
    return c.FHistorikIndeks < int(c.FHistorik.size()) - 1;
}

QList<TfrmQ27Class> TBilledController::Historik()
{
    QList<TfrmQ27Class> klasser;
    for (const TBilledValgtInfo &info : Instans().FHistorik)
        klasser.append(info.FormKlasse);
    return klasser;
}

void TBilledController::ForrigeBillede()
{
    TBilledController &c = Instans();
    // The position moves after the form has opened, so a refused move leaves it where it was.
    if (c.Gaa(c.FHistorikIndeks, c.FHistorikIndeks - 1))
        --c.FHistorikIndeks;
}

void TBilledController::NaesteBillede()
{
    TBilledController &c = Instans();
    if (c.Gaa(c.FHistorikIndeks, c.FHistorikIndeks + 1))
        ++c.FHistorikIndeks;
}

// Opens the form at position Til and says whether that succeeded; the caller moves the index. It
// refuses while a move is under way, while a dialog is modal or active, and when either position
// is outside the history.
bool TBilledController::Gaa(int Fra, int Til)
{
    const auto erDialog = [](QWidget *W) { return qobject_cast<TfrmQ27Dialog *>(W) != nullptr; };
    if (FNavigerer || erDialog(QApplication::activeModalWidget()) || erDialog(QApplication::activeWindow())
        || FHistorik.size() < 2)
        return false;
    const int antal = int(FHistorik.size());
    if (Fra < 0 || Fra >= antal || Til < 0 || Til >= antal)
        return false;
    const TfrmQ27Class maal = FHistorik.at(Til).FormKlasse;
    // The cash book's Control variant cannot be opened again from the history.
    if (maal.ClassName() == QLatin1String("TfrmKasseregistreringControl"))
        return false;
    TfrmMainForm *hoved = Hovedvindue();
    if (!hoved)
        return false;
    TfrmQ27 *form = nullptr;
    {
        // Keeps TilfoejHistorik from recording the form, which would cut off the entries ahead.
        // The guard lifts the mark even if the opening throws.
        FNavigerer = true;
        const auto ryd = qScopeGuard([this] { FNavigerer = false; });
        form = hoved->AabnModul(maal, false, false);
    }
    // The main window may hand back nothing or a form of another class; the move then counts as
    // not made.
    if (!form || !form->metaObject()->inherits(maal.MetaObject()))
        return false;
    // Here the form is open before the server is asked, so it is set as current first, and
    // OpdaterBilledform runs directly instead of from the queue. Other modules need no activation.
    if (auto *billede = qobject_cast<TfrmOpgorelseBilledeSuper *>(form)) {
        FAktuelBilledform = billede;
        AktiverBillede(billede->BilledKode());
        OpdaterBilledform();
    }
    return true;
}
