// The invoice entry's lines: the grid's columns, a line's running number, its item and its save, new, deleted
// and moved lines, the long description, and the sums under the grid.

#include "modules/fakturering/forms/FFakturering.h"

#include <cmath>

#include <QKeyEvent>
#include <QScopedValueRollback>

#include "controls/FRichTextEditDialog.h"
#include "controls/Q27Colors.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Layout.h"
#include "controls/Q27NumEdit.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/fakturering/dk_kov_q27_fakturering_i.h"
#include "interfaces/generel/co/PeriodeStateCO.h"
#include "interfaces/kontoplanovrige/co/MomsSatsStateCO.h"
#include "interfaces/opsaetning/co/GenerelOpsaetningStateCO.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVRequestHandler.h"
#include "modules/fakturering/businessclasses/Beloeb.h"
#include "modules/fakturering/businessclasses/BlanketLinieStateCO.h"
#include "modules/fakturering/businessclasses/BlanketStateCO.h"
#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"
#include "modules/fakturering/businessclasses/VareStateCO.h"
#include "modules/fakturering/controlclasses/FakturaUtilController.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opsaetning/businessclasses/FeltOverspringStateCO.h"
#include "modules/opsaetning/businessclasses/OpsaetningFacadeCO.h"

namespace {

// The error object belongs to this function and is deleted when it returns, so ShowError only
// borrows the pointer. The empty property name and code 0 mean the message is not tied to a field.
void FakturaBesked(const QString &Tekst)
{
    const std::unique_ptr<TKOVError> besked(TKOVError::CreateCode(QString(), 0, Tekst));
    SystemKlasse()->ShowError(besked.get(), nullptr);
}

} // namespace

// The line columns in their design order; the general setup orders and shows them (InitKolonner).
constexpr TQ27Kolonne kLinieKolonner[] = {
    {"Leveringsdato", "", "leveringsDato", tyDate, 80, 10, 0, 0, taLeftJustify, true},
    {"Varenummer", "", "vareNr", tyString, 90, 60, 0, 0, taLeftJustify, true},
    {"Varebetegnelse (anvend symbol)", "", "vareBetegnelseAsPlainText", tyString, 260, 1000, 0, 0, taLeftJustify, true},
    {"", "", "", tyString, 18, 1, 0, 0, taCenter, false},
    {"Antal", "", "antal", tyNumeric, 80, 14, 8, 4, taRightJustify, true, true, true},
    {"Enhed", "", "enhed", tyString, 50, 6, 0, 0, taLeftJustify, true},
    {"Salgspris", "", "salgsPris", tyNumeric, 90, 14, 8, 4, taRightJustify, true, true, true},
    {"Salgspris (Valuta)", "", "omrSalgspris", tyNumeric, 90, 14, 8, 4, taRightJustify, true, true, true},
    {"Rabat %", "", "rabatPct", tyNumeric, 60, 6, 2, 2, taRightJustify, true},
    {"Tillæg %", "", "tillaegPct", tyNumeric, 60, 6, 2, 2, taRightJustify, true},
    {"Beløb ialt", "", "prisIalt", tyNumeric, 100, 16, 12, 2, taRightJustify, false, true, true},
    {"Beløb ialt (Valuta)", "", "omrSalgsprisIalt", tyNumeric, 100, 16, 12, 2, taRightJustify, false, true, true},
    {"Rabat i alt", "", "rabatIalt", tyNumeric, 90, 11, 7, 2, taRightJustify, false, true, true},
    {"Momskode", "", "momsKode", tyNumeric, 60, 2, 2, 0, taRightJustify, true},
    {"Antal 2", "", "antal2", tyNumeric, 70, 13, 8, 3, taRightJustify, true},
    {"Enhed 2", "", "enhed2", tyString, 50, 6, 0, 0, taLeftJustify, true},
    {"Log nr.", "", "logNr", tyString, 80, 60, 0, 0, taLeftJustify, true},
    {"Kundekonto", "", "kundeKonto", tyString, 80, 60, 0, 0, taLeftJustify, true},
    {"Ajour.dato", "", "ajourDato", tyDate, 80, 10, 0, 0, taLeftJustify, false},
    {"Ajour.Ini.", "", "ajourIni", tyString, 60, 10, 0, 0, taLeftJustify, false},
};
// Zero-based place of the nameless entry in kLinieKolonner: delivery date is 0, item number 1,
// description 2 and this one 3. A column inserted ahead of it in the table means this number has
// to follow.
constexpr int kSymbolKolonne = 3;

// Only the first lambda sets the result, so null comes back when the save itself delivered no
// object. GemLinie does not use the result; it goes by whether the call failed.
TBlanketLinieStateCO *GemBlanketLinie(int SysNr, TBlanketLinieStateCO *Linie)
{
    TFaktureringFacadeCO *facade = SystemKlasse()->faktureringFacade();
    TBlanketLinieStateCO *gemt = nullptr;
    GemEnGang(
        [&] { gemt = facade->saveBlanketLinie(SysNr, Linie); }, [&] { return facade->blanketLinieGemt(SysNr, Linie); });
    return gemt;
}

// The columns must be added first, since the line right after dereferences what FindColumn returns
// without checking it. The handlers below capture the form and read its state each time they run,
// so a change in access or in the invoice's status takes effect without setting the grid up again.
void TfrmFakturering::OpretKolonner()
{
    TQ27Grid *grid = grBlanketLinier;
    TilfoejKolonner(grid, kLinieKolonner);
    // Enter moves past the delivery date.
    grid->FindColumn(QStringLiteral("leveringsDato"))->Omit = true;
    grid->Loaded();
    grid->BrugSkaermensSkrift();
    grid->SetKOVLookupObjectController(pocBlanketLinier);
    grid->SetKOVAutoCommit(true);
    grid->SetKOVEditable(true);
    grid->SetKOVMaintainEmptyLine(true);
    grid->SetKOVMultipleNewObjects(false);
    // Three conditions have to hold at the moment of editing: the form is not closing, the user
    // has write access, and the invoice can still be edited.
    grid->SetOnKOVRowEditAllowed(
        [this](TKOVForretningsKlasse *, bool &Tilladt) { Tilladt = !FLukker && HarSkriveAdgang() && KanRedigere(); });
    // A line that was kept as typed when its save failed is saved again as its row is left, changed or not.
    grid->SetOnSelectCell([this, grid](QObject *, int, int Raekke, bool &) {
        TBlanketLinieStateCO *linie = AktuelLinie();
        // Moves within the same row are ignored, and so is a row with fresh changes. What remains
        // is the line in FIkkeGemteLinier whose text has not been touched since the failed save.
        if (!FLukker && Raekke != grid->Row() && linie && FIkkeGemteLinier.contains(linie) && !grid->IsRowModified())
            GemLinie();
    });
    grid->SetOnKOVNewObjectCreated([this](TKOVForretningsKlasse *Obj) {
        auto *linie = static_cast<TBlanketLinieStateCO *>(Obj);
        TBlanketStateCO *blanket = AktuelBlanket();
        // The exchange rate goes onto the line even when the invoice is locked. BeregnSumFelter
        // leaves a line with rate 0 out of the currency total.
        linie->SetblanketKurs(blanket->valutakursIndtast());
        if (KanRedigere() && HarSkriveAdgang()) {
            // A number above zero is kept, such as the one NyLinie sets before it inserts a line
            // between two others. Otherwise the line goes last, one step after the highest stored
            // number.
            if (linie->loebeNr() <= 0)
                linie->SetloebeNr(SidsteLoebeNr(linie) + LoebeNrSkridt);
            linie->SetblanketId(blanket->ObjectID());
        }
    });
    // The order matters: an item number first fills the line, then the quantity gets its default,
    // and only then are the amounts checked, so the check sees the finished values. It is skipped
    // when the item was already refused, which keeps that first error.
    grid->SetOnKOVNewValue([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, TKOVError *&Fejl) {
        auto *linie = static_cast<TBlanketLinieStateCO *>(Obj);
        // Any new value clears the code, and with it the red text that the codes F, M and K give
        // the line in the colour handler below.
        linie->SetkodeAflusning(' ');
        if (Egenskab == QLatin1String("vareNr"))
            VareNrIndtastet(linie, Fejl);
        else if (Egenskab == QLatin1String("salgsPris") && (linie->antal() == 0 || linie->antal() == HeltalNull))
            linie->Setantal(1);
        if (!Fejl && !LinienKanBogfoeres(linie))
            Fejl = TKOVError::CreateFmt(Egenskab, FejlBeloebForStort, QString(), {});
        BeregnSumFelter();
    });
    // The current column can be null, and then the calculator stays off. It is offered only in the
    // four number columns listed here.
    grid->SetOnKOVLommeregner([grid](int, bool &Aktiver) {
        const TObjectColumn *kolonne = grid->GetCurrentColumn();
        static const QStringList tal{
            QStringLiteral("antal"), QStringLiteral("salgsPris"), QStringLiteral("rabatPct"), QStringLiteral("antal2")};
        Aktiver = kolonne && tal.contains(kolonne->PropertyName);
    });
    grid->RegistrerVisMulighed(QStringLiteral("momsKode"), [this](TVisMulighederController *) {
        GemBlanket(true);
        VaelgMomssats();
    });
    grid->SetOnKOVCellColors(
        [this](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &Forgrund) {
            static const QStringList opslag{
                QStringLiteral("vareNr"), QStringLiteral("vareBetegnelseAsPlainText"), QStringLiteral("momsKode")};
            static const QStringList beregnet{QStringLiteral("prisIalt"), QStringLiteral("omrSalgsprisIalt"),
                QStringLiteral("rabatIalt"), QStringLiteral("ajourDato"), QStringLiteral("ajourIni")};
            // The nameless symbol column is settled first and returns, so its red mark on white is
            // never overruled by the colours for locked or lookup fields.
            if (Egenskab.isEmpty()) {
                Baggrund = Qt::white;
                Forgrund = Qt::red;
                return;
            }
            // Locked wins over lookup: an item number is light blue while the invoice can be
            // edited, but gets the locked colour once it cannot. Calculated columns have the
            // locked colour in both cases.
            if (!KanRedigere() || beregnet.contains(Egenskab))
                Baggrund = kIkkeRedigerbar;
            else if (opslag.contains(Egenskab))
                Baggrund = QColor(0xD2, 0xE1, 0xF6);
            const auto *linie = dynamic_cast<const TBlanketLinieStateCO *>(Obj);
            // An object that is not a line, or no object at all, gives a null character, which
            // matches none of the codes and leaves the text colour alone.
            const QChar kode = linie ? linie->kodeAflusning() : QChar();
            if (kode == u'F' || kode == u'M' || kode == u'K')
                Forgrund = Qt::red;
        });
    // The symbol column marks a description that carries formatting.
    grid->SetOnKOVGetValue([](QObject *, TKOVForretningsKlasse *Obj, int Kolonne, QVariant &Vaerdi) {
        const auto *linie = dynamic_cast<const TBlanketLinieStateCO *>(Obj);
        if (Kolonne == kSymbolKolonne && linie)
            Vaerdi = linie->vareBetegnelse() != linie->vareBetegnelseAsPlainText() ? QString(QChar(0x25BA)) : QString();
    });
    // The symbol column has no property to write a value to, so it must not open an editor.
    grid->SetOnKOVFieldEditAllowed([](TKOVForretningsKlasse *, const QString &Egenskab, bool &Tilladt) {
        if (Egenskab.isEmpty())
            Tilladt = false;
    });
    for (const char *egenskab : {"vareNr", "vareBetegnelseAsPlainText"})
        grid->RegistrerVisMulighed(QString::fromLatin1(egenskab), [this](TVisMulighederController *) {
            // The item list opens only for an invoice that has been stored, because a new one has
            // no lasting id yet for its lines to refer to.
            if (!TKOVCorbaObject::IsNewID(AktuelBlanket()->ObjectID()))
                Vareliste();
        });
    grid->viewport()->installEventFilter(this);
}

// Returns property names in display order: Raekkefoelge picks the sequence and Saet filters it.
// Order 2 with set 1 gives item number, description, symbol, quantity, unit, price and total; set
// 3 gives all twenty. An unknown order or set gives an empty list. A column added to
// kLinieKolonner must be entered in both sequences, or InitKolonner hides it and gives it position
// -1.
QStringList TfrmFakturering::KolonneRaekkefoelge(int Raekkefoelge, int Saet)
{
    // The null QString stands for the symbol column. Qt treats it as equal to the column's empty
    // property name, so contains and indexOf find it.
    static const QStringList orden1{QStringLiteral("vareNr"), QStringLiteral("antal"), QStringLiteral("enhed"),
        QStringLiteral("vareBetegnelseAsPlainText"), QString(), QStringLiteral("salgsPris"),
        QStringLiteral("omrSalgspris"), QStringLiteral("omrSalgsprisIalt"), QStringLiteral("rabatPct"),
        QStringLiteral("tillaegPct"), QStringLiteral("prisIalt"), QStringLiteral("rabatIalt"),
        QStringLiteral("momsKode"), QStringLiteral("leveringsDato"), QStringLiteral("antal2"), QStringLiteral("enhed2"),
        QStringLiteral("logNr"), QStringLiteral("kundeKonto"), QStringLiteral("ajourDato"), QStringLiteral("ajourIni")};
    static const QStringList orden2{QStringLiteral("leveringsDato"), QStringLiteral("vareNr"),
        QStringLiteral("vareBetegnelseAsPlainText"), QString(), QStringLiteral("antal"), QStringLiteral("enhed"),
        QStringLiteral("salgsPris"), QStringLiteral("omrSalgspris"), QStringLiteral("rabatPct"),
        QStringLiteral("tillaegPct"), QStringLiteral("prisIalt"), QStringLiteral("omrSalgsprisIalt"),
        QStringLiteral("rabatIalt"), QStringLiteral("momsKode"), QStringLiteral("antal2"), QStringLiteral("enhed2"),
        QStringLiteral("logNr"), QStringLiteral("kundeKonto"), QStringLiteral("ajourDato"), QStringLiteral("ajourIni")};
    static const QStringList saet1{QStringLiteral("vareNr"), QStringLiteral("antal"), QStringLiteral("enhed"),
        QStringLiteral("vareBetegnelseAsPlainText"), QString(), QStringLiteral("salgsPris"),
        QStringLiteral("prisIalt")};
    static const QStringList saet2 = saet1
        + QStringList{QStringLiteral("rabatPct"), QStringLiteral("tillaegPct"), QStringLiteral("rabatIalt"),
            QStringLiteral("momsKode"), QStringLiteral("leveringsDato"), QStringLiteral("ajourDato"),
            QStringLiteral("ajourIni")};
    if (Raekkefoelge != 1 && Raekkefoelge != 2)
        return {};
    QStringList synlige;
    for (const QString &kolonne : Raekkefoelge == 1 ? orden1 : orden2) {
        if (Saet == 3 || (Saet == 1 && saet1.contains(kolonne)) || (Saet == 2 && saet2.contains(kolonne)))
            synlige << kolonne;
    }
    return synlige;
}

// The order and set of the line columns come from the general setup: the property's, else the district's.
void TfrmFakturering::InitKolonner()
{
    try {
        TGenerelOpsaetningStateCO *opsaetning = nullptr;
        LaesOgVisFejl(fmErrorPanel,
            [&] { opsaetning = SystemKlasse()->opsaetningFacade()->hentGenerelOpsaetning(QLatin1Char('E')); });
        // The setup object is released on every way out, including the early returns and an
        // exception. If the read failed it is still null, and the defaults below apply: order 2
        // and set 1.
        const auto frigiv = qScopeGuard([&opsaetning] { TKOVForretningsKlasse::Free(opsaetning); });
        // The first value above zero wins. Property 0 and district 1 gives 1; property 2 and
        // district 1 gives 2; with both at 0 the fallback is used.
        const auto niveau = [](int Ejendom, int Kreds, int Ellers) {
            return Ejendom > 0 ? Ejendom : Kreds > 0 ? Kreds : Ellers;
        };
        const int raekkefoelge = opsaetning
            ? niveau(opsaetning->visKolonneRaekkeFoelgeEjendom(), opsaetning->visKolonneRaekkeFoelgeKreds(), 2)
            : 2;
        const int saet = opsaetning ? niveau(opsaetning->visKolonnerEjendom(), opsaetning->visKolonnerKreds(), 1) : 1;
        TQ27Grid *grid = grBlanketLinier;
        // With the same setup as last time the columns are left as they are, which spares a
        // rebuild and keeps the cursor where it was.
        if (raekkefoelge == FKolonneRaekkefoelge && saet == FKolonneSaet) {
            grid->setFocus();
            return;
        }
        FKolonneRaekkefoelge = raekkefoelge;
        FKolonneSaet = saet;
        if (raekkefoelge != 1 && raekkefoelge != 2) {
            grid->setFocus();
            return;
        }
        // Two lists are needed: the full one gives every column its position, the filtered one
        // decides which are shown. A hidden column thereby keeps its proper place for the day
        // another set shows it.
        const QStringList alle = KolonneRaekkefoelge(raekkefoelge, 3);
        const QStringList synlige = KolonneRaekkefoelge(raekkefoelge, saet);
        const TObjectColumn *aktuel = grid->GetCurrentColumn();
        const QString aktuelEgenskab = aktuel ? aktuel->PropertyName : QString();
        const int top = grid->TopRow();
        const int raekke = grid->Row();
        grid->UpdateCurrentRow();
        TObjectListColumns *kolonner = grid->KOVColumns();
        // Shown and hidden columns are gathered before any visibility is changed, so the loops
        // below do not walk the grid's own two lists while SetVisible is altering them.
        std::vector<TObjectColumn *> samlet;
        for (int i = 0; i < kolonner->Count(); ++i)
            samlet.push_back(kolonner->GetItem(i));
        for (int i = 0; i < kolonner->GetHiddenCount(); ++i)
            samlet.push_back(kolonner->GetHiddenItem(i));
        for (TObjectColumn *kolonne : samlet)
            kolonne->SetVisible(synlige.contains(kolonne->PropertyName));
        for (TObjectColumn *kolonne : samlet)
            kolonne->GridPosition = int(alle.indexOf(kolonne->PropertyName));
        grid->SetKOVEditable(false);
        grid->DisablePaint();
        {
            // Painting is turned on again even if ReloadColumns throws; otherwise the grid would
            // stay frozen on the screen.
            const auto slut = qScopeGuard([grid] { grid->EnablePaint(); });
            grid->ReloadColumns();
        }
        // Top row and current row are held within the last row, in case the grid has fewer rows
        // after the reload than when they were noted.
        grid->SetTopRow(std::min(top, grid->RowCount() - 1));
        grid->GotoCell(0, std::min(raekke, grid->RowCount() - 1));
        // The cursor returns to its old column only if that column is still shown. The symbol
        // column has no name to look up and is therefore passed by.
        if (!aktuelEgenskab.isEmpty() && synlige.contains(aktuelEgenskab))
            grid->GaaTilKolonne(aktuelEgenskab);
        grid->setFocus();
        grid->SetKOVEditable(true);
    } catch (const std::exception &E) {
        FakturaBesked(QStringLiteral("Fejl i initopsaetning : ") + QString::fromUtf8(E.what()));
    }
}

// A field the member's settings skip ('J') is passed over when the cursor moves on.
void TfrmFakturering::InitOverspring()
{
    try {
        const TKOVObjectList *indstillinger = SystemKlasse()->faktureringOverspringsOplysninger();
        for (int i = 0; indstillinger && i < indstillinger->Count(); ++i) {
            const auto *felt = static_cast<const TFeltOverspringStateCO *>(indstillinger->Objects(i));
            // A setting for a field the grid does not have is ignored. Omit is written both ways,
            // so a setting without the J also undoes the skipping that OpretKolonner gave the
            // delivery date. This has to run after the columns are made.
            if (TObjectColumn *kolonne = grBlanketLinier->FindColumn(felt->feltNavn()))
                kolonne->Omit = felt->vaerdier().startsWith(QLatin1Char('J'));
        }
    } catch (const std::exception &E) {
        FakturaBesked(QStringLiteral("Fejl i initoverspring : ") + QString::fromUtf8(E.what()));
    }
}

// Unstored lines do not count, and neither does the line given. With stored lines on 100 and 300
// and a new one on 400 the answer is 300; without stored lines it is 0, so the first line lands on
// one full step.
qint64 TfrmFakturering::SidsteLoebeNr(const TBlanketLinieStateCO *Undtagen) const
{
    qint64 sidste = 0;
    const TKOVObjectList *linier = grBlanketLinier->GetObjectList();
    for (int i = 0; i < linier->Count(); ++i) {
        const auto *linie = static_cast<const TBlanketLinieStateCO *>(linier->Objects(i));
        if (linie != Undtagen && !TKOVCorbaObject::IsNewID(linie->ObjectID()))
            sidste = std::max(sidste, linie->loebeNr());
    }
    return sidste;
}

// The grid's empty line took its number when it was made; lines stored since may have taken it.
void TfrmFakturering::GivLedigtLoebeNr(TBlanketLinieStateCO *Linie) const
{
    const TKOVObjectList *linier = grBlanketLinier->GetObjectList();
    for (int i = 0; i < linier->Count(); ++i) {
        const auto *anden = static_cast<const TBlanketLinieStateCO *>(linier->Objects(i));
        // The comparison covers every other line, stored or not. A number nobody else has is kept,
        // so a line placed between two others by NyLinie stays there.
        if (anden != Linie && anden->loebeNr() == Linie->loebeNr()) {
            Linie->SetloebeNr(SidsteLoebeNr(Linie) + LoebeNrSkridt);
            return;
        }
    }
}

// The server's new running numbers go into the lines shown, which the grid then orders by them.
void TfrmFakturering::TagLoebeNr(const TKOVObjectList *Nye)
{
    const TKOVObjectList *linier = grBlanketLinier->GetObjectList();
    // Lines are matched by object id, and a line the server did not mention keeps its number. A
    // null list changes no numbers, but the grid is still sorted and redrawn.
    for (int i = 0; Nye && i < Nye->Count(); ++i) {
        const auto *ny = static_cast<const TBlanketLinieStateCO *>(Nye->Objects(i));
        for (int j = 0; j < linier->Count(); ++j) {
            auto *linie = static_cast<TBlanketLinieStateCO *>(linier->Objects(j));
            if (linie->ObjectID() == ny->ObjectID())
                linie->SetloebeNr(ny->loebeNr());
        }
    }
    grBlanketLinier->SortList();
    grBlanketLinier->RedrawList();
}

// Whole-number halving: 100 and 200 give 150, but 100 and 101 give 100. NyLinie reads a result
// equal to the lower number as no room left between the two.
qint64 TfrmFakturering::MidterLoebeNr(qint64 Foer, qint64 Efter)
{
    return (Foer + Efter) / 2;
}

// Whether the line's price and totals fit in a posting, its VAT included.
bool TfrmFakturering::LinienKanBogfoeres(const TBlanketLinieStateCO *Linie)
{
    // A price that was never filled in holds the null value and counts as 0, so an empty price
    // does not stop the line.
    const double pris = Linie->salgsPris() == TQ27CorbaObject::NullFloat ? 0 : Linie->salgsPris();
    // A negative VAT rate counts as no VAT. A total of 1000 at 25 percent is tested as 1250, so a
    // line can be refused although its amount without VAT is within the limit. Absolute values
    // make the limit apply to negative amounts too.
    const double ialt = Linie->prisIalt() * (1 + std::max(0.0, Linie->momsSats()) / 100);
    return std::isfinite(ialt) && std::abs(pris) <= MaksBeloeb && std::abs(Linie->prisIalt()) <= MaksBeloeb
        && std::abs(ialt) <= MaksBeloeb;
}

// Saves the current line, repeats if another commit came in meanwhile, and then records the
// outcome in FIkkeGemteLinier. A failed line keeps what was typed, and OpretKolonner's cell
// handler tries it again when the row is left.
void TfrmFakturering::GemLinie()
{
    TBlanketLinieStateCO *linie = AktuelLinie();
    if (!linie || !HarSkriveAdgang() || !KanRedigere())
        return;
    // A commit run while the line's save waits for the server (the wait lets events go) would send the new line a
    // second time; it is saved once more after the first answer, under the id that answer gave it.
    if (FGemmerLinie == linie) {
        FGemLinienIgen = true;
        return;
    }
    const TTimeglas timeglas;
    bool gemt = false;
    // Another round needs three things: the save succeeded, a commit was asked for meanwhile, and
    // the same line is still current. A failed save is not repeated here, as that would only show
    // the same error again.
    do {
        FGemLinienIgen = false;
        // The mark lives for one round only. It is restored before the loop condition is tested,
        // and also if the save throws, so the line is never left blocked for later saves.
        const QScopedValueRollback<TBlanketLinieStateCO *> gemmer(FGemmerLinie, linie);
        linie->SetblanketId(AktuelBlanket()->ObjectID());
        // Checked right before the save, since the number may have been taken while the line was
        // being filled in. A line that already has a stored id keeps its number.
        if (TKOVCorbaObject::IsNewID(linie->ObjectID()))
            GivLedigtLoebeNr(linie);
        gemt = KaldOgVisFejl(fmErrorPanel, [&] { GemBlanketLinie(SysNrFakturering(), linie); },
            {.Ryd = true, .Obj = linie, .ObjektetsFoerst = true, .Bip = true});
    } while (gemt && FGemLinienIgen && AktuelLinie() == linie);
    HuskIkkeGemtLinie(linie, gemt);
    grBlanketLinier->RedrawCurrentRow();
    BeregnSumFelter();
}

// The list holds one reference of its own to each line, so a line stays alive while it waits to be
// saved. Repeated failures add it just once, and success gives that one reference back. SletLinie
// passes true to drop a deleted line in the same way.
void TfrmFakturering::HuskIkkeGemtLinie(TBlanketLinieStateCO *Linie, bool Gemt)
{
    const qsizetype i = FIkkeGemteLinier.indexOf(Linie);
    if (Gemt && i >= 0) {
        TKOVForretningsKlasse::Free(FIkkeGemteLinier.takeAt(i));
    } else if (!Gemt && i < 0) {
        Linie->IncRefCount();
        FIkkeGemteLinier.append(Linie);
    }
}

void TfrmFakturering::GlemIkkeGemteLinier()
{
    // Each line is taken out of the list before it is released, so the list never holds a pointer
    // to a freed line.
    while (!FIkkeGemteLinier.isEmpty())
        TKOVForretningsKlasse::Free(FIkkeGemteLinier.takeLast());
}

// The item of exactly the typed number fills the line; an item that cannot be invoiced is refused.
void TfrmFakturering::VareNrIndtastet(TBlanketLinieStateCO *Linie, TKOVError *&Fejl)
{
    if (Linie->vareNr().trimmed().isEmpty())
        return;
    TKOVObjectList *varer = nullptr;
    const auto frigiv = qScopeGuard([&varer] { FreeAndNilObjectList(varer); });
    // No match and several matches both leave the line as typed, without an error, so a free item
    // number is allowed. The item found belongs to the list and is valid only until the guard
    // frees it on return.
    if (!KaldOgVisFejl(fmErrorPanel, [&] { varer = TFakturaUtilController::FindVarer(Linie->vareNr().trimmed()); })
        || !varer || varer->Count() != 1)
        return;
    const auto *vare = static_cast<TVareStateCO *>(varer->Objects(0));
    // The refusal comes before anything is copied, so the line's other fields are unchanged. It is
    // given as a warning on the item number field.
    if (vare->kontonummer()->AsInteger() == IkkeFakturerbarKonto) {
        Fejl = TKOVError::CreateFmt(QStringLiteral("vareNr"), FejlVareIkkeFakturerbar, QString(), {vare->vareNr()});
        Fejl->SetSeverity(TKOVError::sevWarning);
        return;
    }
    esBlanketLinier->Start();
    OverfoerVare(vare, Linie);
    esBlanketLinier->Stop();
    // The item brings no quantity, so an empty or zero one becomes 1, while a quantity of 5 that
    // is already there stays 5.
    if (Linie->antal() == 0 || Linie->antal() == HeltalNull)
        Linie->Setantal(1);
}

// Overwrites description, price, discount and surcharge even if they were typed by hand; the
// quantity is left to the caller. VAT code and VAT rate must go together, because BeregnSumFelter
// and LinienKanBogfoeres calculate from the rate on the line, not from the code.
void TfrmFakturering::OverfoerVare(const TVareStateCO *Vare, TBlanketLinieStateCO *Linie)
{
    Linie->SetvareNr(Vare->vareNr());
    Linie->SetvareBetegnelse(Vare->navn());
    Linie->Setenhed(Vare->enhed());
    Linie->SetsalgsPris(Vare->salgsPris());
    Linie->SetrabatPct(Vare->rabat());
    Linie->SettillaegPct(Vare->tillaeg());
    Linie->SetmomsKode(Vare->momsKode());
    Linie->SetmomsSats(Vare->momsSats());
    Linie->SetmomsForvalg(Vare->momsForvalg());
}

void TfrmFakturering::NyLinie()
{
    if (!KanRedigere() || !HarSkriveAdgang())
        return;
    TBlanketLinieStateCO *aktuel = AktuelLinie();
    // An untouched new line is already waiting for input, so a second one is not made.
    if (aktuel && TKOVCorbaObject::IsNewID(aktuel->ObjectID()) && !grBlanketLinier->IsRowModified())
        return;
    const TKOVObjectList *linier = grBlanketLinier->GetObjectList();
    // The new line goes right after the current one, or last when there is no current line or it
    // is not in the list.
    const int indeks = aktuel && linier->IndexOf(aktuel) >= 0 ? linier->IndexOf(aktuel) + 1 : linier->Count();
    // Finds a free number after the line above, or 0 if there is none. It looks for the nearest
    // higher number among all lines, not just the next row. With a step of 100 and the line above
    // on 100: a line on 140 gives 120, no line before 200 gives 150, and a line on 101 gives 0. It
    // reads the list afresh at each call, so it can be used again after renumbering.
    const auto mellem = [&] {
        const qint64 foer
            = indeks > 0 ? static_cast<TBlanketLinieStateCO *>(linier->Objects(indeks - 1))->loebeNr() : 0;
        qint64 efter = foer + LoebeNrSkridt;
        for (int i = 0; i < linier->Count(); ++i) {
            const qint64 nr = static_cast<TBlanketLinieStateCO *>(linier->Objects(i))->loebeNr();
            if (nr > foer && nr < efter)
                efter = nr;
        }
        const qint64 nr = MidterLoebeNr(foer, efter);
        return nr == foer ? qint64(0) : nr;
    };
    qint64 nr = mellem();
    // Without room the server spreads the numbers out, and TagLoebeNr must put them into the lines
    // before the second attempt. The insert position is not worked out again, so the renumbering
    // has to keep the lines in the same order.
    if (nr == 0) {
        TKOVObjectList *nye = nullptr;
        if (!KaldOgVisFejl(fmErrorPanel, [&] {
                nye = MedGenforsoeg([&] {
                    return SystemKlasse()->faktureringFacade()->renummererBlanket(
                        SysNrFakturering(), AktuelBlanket()->ObjectID());
                });
            }))
            return;
        const auto frigiv = qScopeGuard([&nye] { FreeAndNilObjectList(nye); });
        TagLoebeNr(nye);
        nr = mellem();
        // Still no room: the error is shown and no line is made, as two lines on one number would
        // have no definite order.
        if (nr == 0) {
            const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(
                QStringLiteral("loebeNr"), 0, QString::fromUtf8("Fejl i DanNytLoebenr - Løbenr kan ikke beregnes")));
            VisFejl(fmErrorPanel, fejl.get(), {.Ryd = true});
            return;
        }
    }
    auto *linie = CreateNew<TBlanketLinieStateCO>();
    linie->SetblanketId(AktuelBlanket()->ObjectID());
    linie->SetblanketKurs(AktuelBlanket()->valutakursIndtast());
    linie->SetloebeNr(nr);
    // The line must have its number and invoice id before it goes in. The reference from its
    // creation is released only after the insert, when the grid has its own.
    grBlanketLinier->InsertObject(linie, indeks, true, true);
    TKOVForretningsKlasse::Free(linie);
    // List positions start at 0, while the grid's rows start with the fixed heading rows, so these
    // are added.
    grBlanketLinier->GotoCell(0, indeks + grBlanketLinier->FixedRows());
    grBlanketLinier->setFocus();
}

void TfrmFakturering::SletLinie()
{
    TBlanketLinieStateCO *linie = AktuelLinie();
    if (!linie || !KanRedigere() || !HarSkriveAdgang())
        return;
    // A line that was never stored is unknown to the server and is only removed here. For a stored
    // line nothing is touched locally until the server has deleted it, so a refusal or an error
    // leaves the grid as it was.
    if (!TKOVCorbaObject::IsNewID(linie->ObjectID())) {
        if (!FaktSletEnkelt(fmErrorPanel, linie,
                [](TKOVObjectList *Liste) { SystemKlasse()->faktureringFacade()->deleteBlanketLinier(Liste); }))
            return;
    }
    // The open edit is undone first, so that no pending change can be committed on a line that is
    // about to go.
    esBlanketLinier->Rollback();
    HuskIkkeGemtLinie(linie, true);
    const int indeks = grBlanketLinier->GetObjectList()->IndexOf(linie);
    if (indeks >= 0) {
        // The grid's and the form's references go; the line controller's keeps it until it moves on.
        grBlanketLinier->GetObjectList()->Delete(indeks);
        // This release belongs to the invoice's own list and happens only if the line was found
        // there; otherwise one reference too many would be given back.
        if (AktuelBlanket()->BlanketLinier()->Remove(linie) >= 0)
            TKOVForretningsKlasse::Free(linie);
        TKOVForretningsKlasse::Free(linie);
        grBlanketLinier->ResetRows();
        grBlanketLinier->RedrawList();
    }
    BeregnSumFelter();
}

// A failed second save would leave both lines on one running number: the first is saved back.
void TfrmFakturering::FlytLinie(bool Op)
{
    if (!KanRedigere() || !HarSkriveAdgang())
        return;
    const TTimeglas timeglas;
    grBlanketLinier->UpdateCurrentRow();
    // Read after UpdateCurrentRow, since a pending change may just have been saved and given a new
    // line its id. A line that is still new cannot be moved.
    TBlanketLinieStateCO *linie = AktuelLinie();
    if (!linie || TKOVCorbaObject::IsNewID(linie->ObjectID()))
        return;
    TKOVObjectList *linier = grBlanketLinier->GetObjectList();
    const int indeks = linier->IndexOf(linie);
    const int andenIndeks = Op ? indeks - 1 : indeks + 1;
    if (indeks < 0 || andenIndeks < 0 || andenIndeks >= linier->Count())
        return;
    // The swap needs two stored lines, so a line cannot trade places with the grid's empty line at
    // the bottom.
    auto *nabo = static_cast<TBlanketLinieStateCO *>(linier->Objects(andenIndeks));
    if (TKOVCorbaObject::IsNewID(nabo->ObjectID()))
        return;
    const qint64 linieNr = linie->loebeNr();
    const qint64 naboNr = nabo->loebeNr();
    TFaktureringFacadeCO *facade = SystemKlasse()->faktureringFacade();
    // The two lines trade numbers. Moving the line on 200 up past the one on 100 first stores the
    // neighbour on 200, then the line on 100. If the first save fails, the server still has the
    // old numbers and only the neighbour's local value is put back.
    nabo->SetloebeNr(linieNr);
    if (!KaldOgVisFejl(fmErrorPanel, [&] { facade->saveBlanketLinie(SysNrFakturering(), nabo); },
            {.Ryd = true, .Obj = nabo, .ObjektetsFoerst = true})) {
        nabo->SetloebeNr(naboNr);
        return;
    }
    linie->SetloebeNr(naboNr);
    if (!KaldOgVisFejl(fmErrorPanel, [&] { facade->saveBlanketLinie(SysNrFakturering(), linie); },
            {.Ryd = true, .Obj = linie, .ObjektetsFoerst = true})) {
        linie->SetloebeNr(linieNr);
        nabo->SetloebeNr(naboNr);
        // A panel of its own takes any error from the saving back, so the form's panel keeps
        // showing why the move failed.
        TfmErrorPanel tavs;
        KaldOgVisFejl(&tavs, [&] { facade->saveBlanketLinie(SysNrFakturering(), nabo); });
        grBlanketLinier->RedrawList();
        return;
    }
    grBlanketLinier->SortList();
    grBlanketLinier->RedrawList();
    // The line has a new position after the sort, so the cursor is moved to follow it, in the same
    // column.
    grBlanketLinier->GotoCell(grBlanketLinier->Col(), linier->IndexOf(linie) + grBlanketLinier->FixedRows());
}

void TfrmFakturering::VisVaretekstEditor()
{
    TBlanketLinieStateCO *linie = AktuelLinie();
    if (!linie || !KanRedigere() || !HarSkriveAdgang())
        return;
    // Text still in the cell's editor must reach the line before the description is read, or the
    // dialog would open without the latest typing, including the character TastIVaretekst just
    // added.
    grBlanketLinier->StoreCellValue();
    QString tekst = linie->vareBetegnelse();
    QString rtf;
    if (!TfrmRichTextEditDialog::RedigerTekst(QStringLiteral("Editer varetekst"), tekst, rtf, true))
        return;
    // The change is reported under the plain text property, which is the column shown, but the
    // formatted text is what is stored. If the two differ, the symbol column gets its mark.
    grBlanketLinier->SaetValgtVaerdi(
        esBlanketLinier, QStringLiteral("vareBetegnelseAsPlainText"), [&] { linie->SetvareBetegnelse(rtf); });
}

// Only a typed character counts: function keys and the keypad's navigation carry no text.
bool TfrmFakturering::TastIVaretekst(QWidget *Sender, QKeyEvent *Event)
{
    // The keypad flag is removed so that its digits count as typing, while its plus key is left to
    // others. Ctrl or Alt alone means a shortcut; both together pass, since AltGr may arrive that
    // way when it produces a character.
    const Qt::KeyboardModifiers skift = Event->modifiers() & ~Qt::KeypadModifier;
    if ((Event->key() == Qt::Key_Plus && (Event->modifiers() & Qt::KeypadModifier)) || skift == Qt::ControlModifier
        || skift == Qt::AltModifier)
        return false;
    auto *felt = qobject_cast<QLineEdit *>(grBlanketLinier->Editor());
    const TObjectColumn *kolonne = grBlanketLinier->GetCurrentColumn();
    if (!felt || Sender != felt || !kolonne || kolonne->PropertyName != QLatin1String("vareBetegnelseAsPlainText")
        || grBlanketLinier->Row() < grBlanketLinier->FixedRows())
        return false;
    const QString tegn = Event->text();
    if (tegn.size() != 1)
        return false;
    const QChar t = tegn.at(0);
    const bool tilladt = t == u',' || t == u'-' || t == u'.' || (t >= u'0' && t <= u'9') || (t >= u'A' && t <= u'Z')
        || (t >= u'a' && t <= u'z') || QStringView(u"ÅÆØåæø").contains(t);
    // The dialog opens at the first allowed character typed when the field already holds more than
    // 30: at 30 the key is handled normally, at 31 it triggers. A space is not among the allowed
    // characters and does not trigger it.
    if (!tilladt || felt->text().size() <= 30)
        return false;
    felt->setText(felt->text() + t);
    // The dialog is requested rather than opened here, so this key press is finished before the
    // editor loses focus. The character has been added by hand because returning true tells the
    // caller that the key is used.
    reqVisVareTekstEditor->PostRequest(nullptr);
    return true;
}

// Adds up the lines in the grid, including those not yet stored, so the sums follow the typing. It
// has to be called after each change to the lines.
void TfrmFakturering::BeregnSumFelter()
{
    double momspligtig = 0, ejMomspligtig = 0, moms = 0, rabat = 0, ialt = 0, valuta = 0;
    const TKOVObjectList *linier = grBlanketLinier->GetObjectList();
    for (int i = 0; i < linier->Count(); ++i) {
        const auto *linie = static_cast<const TBlanketLinieStateCO *>(linier->Objects(i));
        const double pris = linie->prisIalt();
        if (linie->momsPligtig()) {
            // VAT is rounded line by line and then added. Two lines of 10.05 at 25 percent give
            // 2.51 each, 5.02 in all, whereas 25 percent of 20.10 would be 5.025. A taxable line
            // with rate 0 still counts as taxable, just without VAT.
            const double m = linie->momsSats() > 0 ? TBeloeb::Afrund(2, pris / 100 * linie->momsSats()) : 0;
            momspligtig += pris;
            moms += m;
            ialt += pris + m;
        } else {
            ejMomspligtig += pris;
            ialt += pris;
        }
        if (linie->rabatIalt() != 0)
            rabat += linie->rabatIalt();
        // A line without an exchange rate has no currency amount to add.
        if (linie->blanketKurs() != 0)
            valuta += linie->omrSalgsprisIalt();
    }
    neMomspligtigIalt->SetKOVValue(momspligtig);
    neEjMomspligtigIalt->SetKOVValue(ejMomspligtig);
    neMomsIalt->SetKOVValue(moms);
    neRabatIalt->SetKOVValue(rabat);
    nePrisIaltMMoms->SetKOVValue(ialt);
    nePrisIaltValuta->SetKOVValue(valuta);
}
