/*
 * Pre-fills a new cash-book posting from eight combo boxes whose choices are read from the server
 * when the frame is built and written back by GemForvalg. In each combo, item 0 means no default,
 * and Valg turns a missing selection into the same 0, so the code that applies the defaults tests
 * for a positive index. AnvendForvalg runs date, type, reference, voucher and link in turn within
 * one edit session; the last three also need the posting above. Payment types reach the type combo
 * later, through TilfoejBetalingsarter, so the stored type waits in FGemtType until then.
 */
#include "modules/kasseregistrering/forms/frameForvalg.h"

#include <algorithm>
#include <memory>

#include <QDate>
#include <QLabel>
#include <QScopeGuard>

#include "controls/Q27ComboBox.h"
#include "controls/Q27ControlBar.h"
#include "controls/Q27Layout.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27Panel.h"
#include "interfaces/opsaetning/dk_kov_q27_opsaetning_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVDateEdit.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVEmbeddedClass.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVIntegerList.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrl.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/kasseregistrering/businessclasses/AfstemningsLinieStateCO.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kontoplanovrige/businessclasses/KontoplanOvrigeFacadeCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opsaetning/businessclasses/OpsaetningFacadeCO.h"
#include "platform/KOVMessages.h"
#include "platform/Kalender.h"

using namespace Q27Layout;

namespace {

// The day defaults of cmbDag, the number defaults of cmbRef2 and cmbBilag, the link defaults of cmbLink.
enum TDag { dagIngen, dagSidsteIMaaned, dagKopi };
// The values are item indexes and must follow the order of the texts given to cmbRef2, cmbBilag
// and cmbLink in the constructor: 1 is "Kopi", 2 is "Ovenstående + 1". cmbLink has no third item.
enum TNummer { nummerIngen, nummerKopi, nummerPlusEn };

// Voucher numbers from this one on are not counted on.
constexpr int kHoejesteTaelleBilag = 6999;
constexpr int kHoejesteReferenceNummer = 99999;
constexpr int kAarFrem = 10;
constexpr int kAarTilbage = 5;
const QColor kComboFarve(0xF4, 0xF4, 0xF4);

// The code stands before the tab, its meaning after it. The item without a code must stay first,
// because index 0 is read as no default and LaesForvalg searches from index 1.
const QStringList &ReferenceKoder()
{
    static const QStringList koder = {
        QStringLiteral("Ingen"),
        QStringLiteral("CH\tCheck"),
        QStringLiteral("FA\tFaktura"),
        QStringLiteral("BI\tBilag"),
        QString::fromUtf8("BT\tBilag sidste år"),
        QString::fromUtf8("BN\tBilag næste år"),
        QStringLiteral("DK\tDankort"),
        QStringLiteral("BS\tBetalingsservice"),
        QStringLiteral("UH\tUdenlandsk handel"),
        QStringLiteral("DV\tDiverse"),
        QString::fromUtf8("LS\tLeverandørservice"),
        QString::fromUtf8("MN\tMoms næste periode"),
    };
    return koder;
}

bool ErTal(const QString &Tekst, int &Tal)
{
    bool ok = false;
    Tal = Tekst.toInt(&ok);
    return ok;
}

// The selected item after "Ingen", or 0.
int Valg(const TQ27ComboBox *Combo)
{
    return std::max(Combo->ItemIndex(), 0);
}

} // namespace

// LaesForvalg must come last, since it selects by index in lists that have to be filled by then.
TfmForvalg::TfmForvalg(QWidget *Parent)
    : TframeQ27(Parent)
{
    setObjectName(QStringLiteral("fmForvalg"));
    auto combo = [](TQ27ComboBox *&Member, const char *Name, int Bredde) {
        return Control(Member, Name).MinimumWidth(Bredde);
    };
    Build(this,
        Column({
                   Q27_CONTROL(panTop).NoFrame().Layout(Row(
                       {
                           Q27_CONTROL(cbarForvalg)
                               .Layout(Row(
                                   {
                                       Q27_CONTROL(panDatoForvalg)
                                           .NoFrame()
                                           .Layout(Row({
                                                           Q27_CONTROL(lbForvalg).Caption("Forvalg:"),
                                                           Field(Q27_CONTROL(lbDag).Caption("&Dag"),
                                                               combo(cmbDag, "cmbDag", 115)),
                                                           Field(Q27_CONTROL(lbMaaned).Caption("Må&ned"),
                                                               combo(cmbMaaned, "cmbMaaned", 56)),
                                                           Field(Q27_CONTROL(lbAar).Caption("År (ALT + A)"),
                                                               combo(cmbAar, "cmbAar", 59)),
                                                       })
                                                       .Margins(2, 0, 2, 0)),
                                       Q27_CONTROL(panType).NoFrame().Layout(Row(
                                           {Field(Q27_CONTROL(lbType).Caption("&Type"), combo(cmbType, "cmbType", 52))})
                                                                                 .Margins(2, 0, 2, 0)),
                                       Q27_CONTROL(panReference)
                                           .NoFrame()
                                           .Layout(Row({
                                                           Field(Q27_CONTROL(lbReference).Caption("Referen&ce"),
                                                               combo(cmbRef1, "cmbRef1", 55)),
                                                           combo(cmbRef2, "cmbRef2", 109),
                                                       })
                                                       .Margins(2, 0, 2, 0)),
                                       Q27_CONTROL(Q27Panel1).NoFrame().Layout(
                                           Row({Field(Q27_CONTROL(lbBilag).Caption("B&ilag"),
                                                   combo(cmbBilag, "cmbBilag", 110))})
                                               .Margins(2, 0, 2, 0)),
                                       Q27_CONTROL(panBilagsnummer)
                                           .NoFrame()
                                           .Layout(Row({Field(Q27_CONTROL(lbLink).Caption("Lin&k"),
                                                           combo(cmbLink, "cmbLink", 110))})
                                                       .Margins(2, 0, 2, 0)),
                                       Stretch(),
                                   })
                                           .Margins(0)),
                       })
                                                            .Margins(0)),
               })
            .Margins(0));
    lbForvalg->setBuddy(cmbDag);
    lbAar->setBuddy(cmbAar);

    cmbDag->SetItems({QStringLiteral("Ingen"), QString::fromUtf8("Sidste dag i måned"), QStringLiteral("Kopi")});
    QStringList maaneder{QStringLiteral("Ingen")};
    for (int m = 1; m <= 12; ++m)
        maaneder.append(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
    cmbMaaned->SetItems(maaneder);
    cmbMaaned->DropDownOptions()->SetMaxRows(13);
    cmbAar->DropDownOptions()->SetMaxRows(16);
    // The fixed part of the list; payment types are added behind these four. The texts must not be
    // numbers, since GenindlaesBetalingsarter throws away each item that reads as one.
    cmbType->SetItems({QStringLiteral("Ingen\t"), QStringLiteral("O"), QStringLiteral("R"), QStringLiteral("I")});
    cmbRef1->SetItems(ReferenceKoder());
    cmbRef1->DropDownOptions()->SetMaxRows(13);
    cmbRef1->DropDownOptions()->SetColCount(2);
    cmbRef1->DropDownOptions()->SetColWidths(QStringLiteral("5;17"));
    const QStringList taelling{QStringLiteral("Ingen"), QStringLiteral("Kopi"), QString::fromUtf8("Ovenstående + 1")};
    cmbRef2->SetItems(taelling);
    cmbBilag->SetItems(taelling);
    cmbLink->SetItems({QStringLiteral("Ingen"), QStringLiteral("Kopi")});
    for (TQ27ComboBox *c : Combos()) {
        QPalette palette = c->palette();
        palette.setColor(QPalette::Base, kComboFarve);
        c->setPalette(palette);
        c->SetOnChange([this, c](QObject *) { cmbDagChange(c); });
    }

    LaesForvalg();
}

TfmForvalg::~TfmForvalg() = default;

QList<TQ27ComboBox *> TfmForvalg::Combos() const
{
    return {cmbDag, cmbMaaned, cmbAar, cmbType, cmbRef1, cmbRef2, cmbBilag, cmbLink};
}

// Shows two-digit years but keeps the full year as the item's value. In 2024 the list reads
// "Ingen", 24 to 33, then 23 down to 19. Texts and values must be filled in step, as an index
// found in the values is used to select an item.
void TfmForvalg::FyldAar()
{
    const int iAar = Kalender::IDag().year();
    QStringList tekster{QStringLiteral("Ingen")};
    QStringList vaerdier{QString()};
    auto tilfoej = [&](int Aar) {
        tekster.append(QStringLiteral("%1").arg(Aar % 100, 2, 10, QLatin1Char('0')));
        vaerdier.append(QString::number(Aar));
    };
    for (int i = 0; i < kAarFrem; ++i)
        tilfoej(iAar + i);
    for (int i = 1; i <= kAarTilbage; ++i)
        tilfoej(iAar - i);
    cmbAar->SetItems(tekster);
    cmbAar->SetValues(vaerdier);
    cmbAar->SetUseValues(true);
    cmbAar->SetItemIndex(0);
}

void TfmForvalg::LaesForvalg()
{
    TForvalgStateCO *forvalg = nullptr;
    try {
        forvalg = MedGenforsoeg([] { return SystemKlasse()->opsaetningFacade()->hentForvalgsLinie(); });
    } catch (const std::exception &) {
        // Without the defaults every combo shows "Ingen".
        forvalg = nullptr;
    }
    FyldAar();
    if (!forvalg) {
        for (TQ27ComboBox *c : Combos())
            c->SetItemIndex(0);
        return;
    }
    cmbDag->SetItemIndex(forvalg->dag());
    cmbMaaned->SetItemIndex(forvalg->maaned());
    const int aar = cmbAar->Values()->IndexOf(QString::number(forvalg->aar()));
    // A year of 0, or one that has slid out of the listed range, falls back to "Ingen": 2018
    // opened in 2024 is not among the values.
    cmbAar->SetItemIndex(forvalg->aar() != 0 && aar > 0 ? aar : 0);
    FGemtType = forvalg->postType();
    const QString kode = forvalg->idfelt1();
    if (kode.isEmpty()) {
        cmbRef1->SetItemIndex(0);
    } else {
        // The stored code is compared with the start of each item, so "FA" selects the item of
        // "Faktura". The first match wins; an unknown code leaves the selection as it is.
        for (int i = 1; i < cmbRef1->Items()->Count(); ++i)
            if (cmbRef1->Items()->Strings(i).left(kode.size()) == kode) {
                cmbRef1->SetItemIndex(i);
                break;
            }
    }
    cmbRef2->SetItemIndex(forvalg->idfelt2());
    cmbBilag->SetItemIndex(forvalg->bilagsNummer());
    cmbLink->SetItemIndex(forvalg->link());
    forvalg->Free();
}

// While FVaelgerSelv is set the fallback stays out, so GenindlaesBetalingsarter can leave the
// combo without a selection.
void TfmForvalg::cmbDagChange(TQ27ComboBox *Sender)
{
    if (!FVaelgerSelv && Sender && Sender->ItemIndex() < 0 && Sender->Items()->Count() > 0)
        Sender->SetItemIndex(0);
}

// Merges the property's payment types with those met in the balance lines, drops duplicates, sorts
// them and puts them after the fixed types. With 3 and 1 from the server and 3 and 7 from Saldi,
// the list goes on with 1, 3, 7 at index 4 to 6. Saldi may be null.
void TfmForvalg::TilfoejBetalingsarter(const TKOVObjectList *Saldi)
{
    if (!FBetalingsarterMangler)
        return;
    std::unique_ptr<TKOVIntegerList> numre(
        MedGenforsoeg([] { return SystemKlasse()->kontoplanOvrigeFacade()->listEjendomsBetalingsarter(); }));
    if (!numre)
        numre = std::make_unique<TKOVIntegerList>();
    for (int i = 0; Saldi && i < Saldi->Count(); ++i) {
        const int art = static_cast<const TAfstemningsLinieStateCO *>(Saldi->Items(i))->betalingsArt();
        if (numre->IndexOf(art) < 0)
            numre->Add(art);
    }
    numre->Sort();
    for (int i = 0; i < numre->Count(); ++i)
        cmbType->Items()->Add(QString::number(numre->GetItem(i)));
    const int valgt = FGemtType.isEmpty() ? -1 : cmbType->Items()->IndexOf(FGemtType);
    cmbType->SetItemIndex(valgt > 0 ? valgt : 0);
    // Set last, so an exception from the server call above leaves the flag standing and a later
    // call tries again.
    FBetalingsarterMangler = false;
}

// Keeps the items that are not numbers, replaces the numbers by the server's current payment types
// and selects the former text again. When the server gives no list, the fixed types alone remain.
void TfmForvalg::GenindlaesBetalingsarter()
{
    const QString tekst = cmbType->text();
    std::unique_ptr<TKOVIntegerList> numre(
        MedGenforsoeg([] { return SystemKlasse()->kontoplanOvrigeFacade()->listEjendomsBetalingsarter(); }));
    QStringList items;
    int tal = 0;
    for (const QString &item : cmbType->Items()->List())
        if (!ErTal(item, tal))
            items.append(item);
    if (numre) {
        numre->Sort();
        for (int i = 0; i < numre->Count(); ++i)
            items.append(QString::number(numre->GetItem(i)));
    }
    // Replacing the items passes through a state without a selection, which cmbDagChange would
    // turn into "Ingen". The guard takes the flag back on every way out.
    FVaelgerSelv = true;
    const auto selv = qScopeGuard([this] { FVaelgerSelv = false; });
    cmbType->SetItemIndex(-1);
    cmbType->SetItems(items);
    int valgt = -1;
    // The part before the tab is compared, so "Ingen" finds its item, which ends in a tab. A
    // payment type that has gone gives -1, which Valg reads as no default.
    for (int i = 0; i < items.size() && valgt < 0; ++i)
        if (items.at(i).section(QLatin1Char('\t'), 0, 0) == tekst)
            valgt = i;
    cmbType->SetItemIndex(valgt);
}

void TfmForvalg::OpdaterKontroller()
{
    cmbDag->setEnabled(HarOpdateringsAdgang(QChar(u'E'), false));
    for (TQ27ComboBox *c : Combos())
        c->setEnabled(cmbDag->isEnabled());
}

// Day, month, counting choices and link are stored as item indexes, the year as a full number,
// type and reference code as text; LaesForvalg reads them back in the same forms.
void TfmForvalg::GemForvalg()
{
    TSystemKlasse *system = SystemKlasse();
    if (FGemt || !system || system->readAdgang())
        return;
    FGemt = true;
    TForvalgStateCO *forvalg = CreateNew<TForvalgStateCO>();
    forvalg->Setdag(Valg(cmbDag));
    forvalg->Setmaaned(Valg(cmbMaaned));
    forvalg->Setaar(Valg(cmbAar) > 0 ? cmbAar->Value().toInt() : 0);
    forvalg->SetpostType(Valg(cmbType) > 0 ? cmbType->text() : QString());
    forvalg->Setidfelt1(Valg(cmbRef1) > 0 ? cmbRef1->text() : QString());
    forvalg->Setidfelt2(Valg(cmbRef2));
    forvalg->SetbilagsNummer(Valg(cmbBilag));
    forvalg->Setlink(Valg(cmbLink));
    try {
        system->opsaetningFacade()->gemForvalgsLinie(forvalg);
    } catch (const std::exception &) {
        // The defaults are a convenience; a failed store is not worth the user's attention.
    }
    forvalg->Free();
}

// The session is stopped by the guard, also when a step throws. Grid may be null or have no
// session; the defaults are then set without one.
void TfmForvalg::AnvendForvalg(
    TKOVObjectListCtrl *Grid, TEksternposteringStateCO *NyPostering, TEksternposteringStateCO *Forrige)
{
    if (!NyPostering)
        return;
    TKOVObjectController *controller = Grid ? Grid->KOVLookupObjectController() : nullptr;
    TKOVRealEditSession *session = controller ? controller->KOVEditSession() : nullptr;
    if (session)
        session->Start();
    const auto stop = qScopeGuard([session] {
        if (session)
            session->Stop();
    });
    // An impossible day stops the date alone: the other defaults still follow.
    try {
        AnvendDato(Grid, NyPostering, Forrige);
    } catch (const EKOVInvalidValue &e) {
        NyPostering->SetError(TKOVError::CreateCode(QStringLiteral("posteringsDato"), e.Code, e.Message()));
    }
    AnvendType(NyPostering);
    AnvendReference(NyPostering, Forrige);
    AnvendBilag(NyPostering, Forrige);
    AnvendLink(NyPostering, Forrige);
}

// Puts a full date on Ny when day, month and year are all known; otherwise the known parts go to
// the date column as defaults for what the user types. Day 15 and month 3 without a year give the
// column "15" and "03", and posteringsDato stays untouched.
void TfmForvalg::AnvendDato(
    TKOVObjectListCtrl *Grid, TEksternposteringStateCO *Ny, const TEksternposteringStateCO *Forrige)
{
    const int aar = Valg(cmbAar) > 0 ? cmbAar->Value().toInt() : 0;
    const int maaned = Valg(cmbMaaned);
    int dag = 0;
    switch (Valg(cmbDag)) {
    case dagSidsteIMaaned:
        // The last day depends on both month and year: February 2024 gives 29, February 2023 gives
        // 28. If either is missing, the day stays unknown.
        if (maaned > 0 && aar > 0)
            dag = QDate(aar, maaned, 1).daysInMonth();
        break;
    case dagKopi:
        // Dates as integers read year, month, day, so 20240315 % 100 is 15.
        if (Forrige && Forrige->posteringsDato()->AsInteger() > 0)
            dag = Forrige->posteringsDato()->AsInteger() % 100;
        break;
    default:
        break;
    }

    int kolonne = 0;
    TObjectColumn *datoKolonne
        = Grid ? Grid->FindColumnByProperty(QStringLiteral("posteringsDato"), true, kolonne) : nullptr;
    // An empty set of defaults goes in first, so that parts left from an earlier posting do not
    // complete this one's date.
    TDateDefaultValues standard;
    if (datoKolonne)
        datoKolonne->SetDefaultDateValues(&standard);

    // Catches days the month cannot have in any year, even while the year is unknown. 29 February
    // passes here and is settled below.
    const bool kortMaaned = maaned == 2 || maaned == 4 || maaned == 6 || maaned == 9 || maaned == 11;
    if ((dag == 31 && kortMaaned) || (dag == 30 && maaned == 2))
        throw EKOVInvalidValue(QStringLiteral("Error in date-conversion"), KOVInvalidValueCode::Date);

    if (dag == 0 || maaned == 0 || aar == 0) {
        if (Grid) {
            // A posting not yet in the grid belongs to the last row; one already there is taken to
            // be on the current row. The cursor is sent to the first column, the date.
            const int raekke = Grid->RowOfObject(Ny) < 0 ? Grid->RowCount() - 1 : Grid->Row();
            PostKOVMessage(Grid, KOVMsg::GridGotoCell, 0, raekke);
        }
        FDatoUfuldstaendig = true;
        if (dag > 0)
            standard.SetDay(QStringLiteral("%1").arg(dag, 2, 10, QLatin1Char('0')));
        if (maaned > 0)
            standard.SetMonth(QStringLiteral("%1").arg(maaned, 2, 10, QLatin1Char('0')));
        if (aar > 0)
            standard.SetYear(QStringLiteral("%1").arg(aar, 4, 10, QLatin1Char('0')));
        if (datoKolonne)
            datoKolonne->SetDefaultDateValues(&standard);
        return;
    }
    FDatoUfuldstaendig = false;
    QDate dato(aar, maaned, 1);
    // What can still be too large here is 29 February in a common year; it becomes 1 March, so
    // 2023 gives 20230301.
    dato = dag <= dato.daysInMonth() ? QDate(aar, maaned, dag) : dato.addMonths(1);
    Ny->posteringsDato()->SetAsInteger(dato.year() * 10000 + dato.month() * 100 + dato.day());
}

// A number is a payment type and goes to kodeBetalingsart; of a text such as "O" the first
// character goes to kodeAjour. The field not chosen is left as it was.
void TfmForvalg::AnvendType(TEksternposteringStateCO *Ny) const
{
    if (Valg(cmbType) == 0)
        return;
    const QString tekst = cmbType->text();
    int betalingsart = 0;
    if (ErTal(tekst, betalingsart))
        Ny->SetkodeBetalingsart(betalingsart);
    else if (!tekst.isEmpty())
        Ny->SetkodeAjour(tekst.at(0));
}

// Without a posting above nothing is set, not even a chosen reference code. The number is copied
// from Forrige or counted up by one: 99998 gives 99999, while 0 or 99999 gives no number.
void TfmForvalg::AnvendReference(TEksternposteringStateCO *Ny, const TEksternposteringStateCO *Forrige) const
{
    if (!Forrige || (Valg(cmbRef1) == 0 && Valg(cmbRef2) == 0))
        return;
    if (Valg(cmbRef1) > 0)
        Ny->Setidfelt1(cmbRef1->text());
    switch (Valg(cmbRef2)) {
    case nummerKopi:
        Ny->Setidfelt2(Forrige->idfelt2());
        break;
    case nummerPlusEn:
        if (Forrige->idfelt2() > 0 && Forrige->idfelt2() < kHoejesteReferenceNummer)
            Ny->Setidfelt2(Forrige->idfelt2() + 1);
        break;
    default:
        break;
    }
}

// Needs a voucher above 0 on Forrige. Counting gives 6999 after 6998, but sets nothing after 6999;
// copying has no upper limit.
void TfmForvalg::AnvendBilag(TEksternposteringStateCO *Ny, const TEksternposteringStateCO *Forrige) const
{
    if (!Forrige || Forrige->bilagPostering() <= 0)
        return;
    switch (Valg(cmbBilag)) {
    case nummerKopi:
        Ny->SetbilagPostering(Forrige->bilagPostering());
        break;
    case nummerPlusEn:
        if (Forrige->bilagPostering() < kHoejesteTaelleBilag)
            Ny->SetbilagPostering(Forrige->bilagPostering() + 1);
        break;
    default:
        break;
    }
}

// The link is copied when "Kopi" is chosen and the posting above has a voucher number. The address
// is trimmed, and its origin goes with it so that the two stay together.
void TfmForvalg::AnvendLink(TEksternposteringStateCO *Ny, const TEksternposteringStateCO *Forrige) const
{
    if (!Forrige || Forrige->bilagPostering() <= 0 || Valg(cmbLink) != nummerKopi)
        return;
    Ny->Seturl(Forrige->url().trimmed());
    Ny->SeturlOprindelse(Forrige->urlOprindelse());
}
