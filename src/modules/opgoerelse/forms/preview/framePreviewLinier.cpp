/*
 * Shows the lines of a preview tab in a grid and sends a changed line text back to the server.
 * VisLinier fills the grid and stores the order number; the grid's callbacks then decide the
 * value, colours, font and editability of a cell from the line object behind it. An edit goes
 * through the session esPreviewLinier, whose post-commit hook calls GemLinie, which saves the
 * grid's current object. The order number must therefore belong to the lines on show, and so
 * VisLinier sets both together.
 */
#include "modules/opgoerelse/forms/preview/framePreviewLinier.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <QAction>
#include <QColor>
#include <QFont>
#include <QMenu>
#include <QRegularExpression>

#include "controls/FormUtil.h"
#include "controls/Q27Form.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27TreeGrid.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/opgoerelsebilleder/co/PreviewLinieStateCO.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_co.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_i.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/FacadeCalls.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/forms/preview/PreviewController.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"

using namespace Q27Layout;

namespace {

// The last four columns have no property name; the value callback fills them by their index, 2 to
// 5. Moving or inserting a column here means changing the cases of that switch as well.
const TQ27Kolonne kPreviewLinieKolonner[] = {
    {"", "", "noteNumber", tyString, 60, 10},
    {"", "", "ltext", tyString, 350, 45, 0, 0, taLeftJustify, true},
    {"", "", "", tyString, 120, 30, 0, 0, taRightJustify},
    {"", "", "", tyString, 120, 30, 0, 0, taRightJustify},
    {"", "", "", tyString, 60, 30, 0, 0, taRightJustify},
    {"", "", "", tyString, 120, 30, 0, 0, taRightJustify},
};

const QColor kLinieGraa(234, 234, 234);
const QColor kLinieHvid(255, 255, 255);
const QColor kLinieEgenFarve(0x00, 0x80, 0x00);

} // namespace

TfmPreviewLinier::TfmPreviewLinier(QWidget *Parent)
    : TframeQ27(Parent)
{
    setObjectName(QStringLiteral("fmPreviewLinier"));
    Build(this, Column({Q27_CONTROL(tgrPreviewLinier).Stretch(1)}).Margins(0),
        {Q27_CONTROLLER(pocPreviewLinier).Class<TPreviewLinieStateCO>().Session(Q27_SESSION(esPreviewLinier))});
    TilfoejKolonner(tgrPreviewLinier, kPreviewLinieKolonner);
    tgrPreviewLinier->Loaded();
    tgrPreviewLinier->SetallExpanded(true);
    tgrPreviewLinier->SetKOVLookupObjectController(pocPreviewLinier);
    tgrPreviewLinier->SetKOVAutoCommit(true);
    tgrPreviewLinier->SetKOVEditable(true);
    tgrPreviewLinier->SetOnKOVGetValue([](QObject *, TKOVForretningsKlasse *Obj, int Col, QVariant &Value) {
        const auto *l = dynamic_cast<const TPreviewLinieStateCO *>(Obj);
        if (!l)
            return;
        switch (Col) {
        case 2:
            Value = Vaerdi(l->value1(), l->decimalCount1(), l->thousandSep(), l->text1());
            break;
        case 3:
            Value = Vaerdi(l->value2(), l->decimalCount2(), l->thousandSep(), l->text2());
            break;
        case 4:
            Value = Vaerdi(l->value3(), l->decimalCount3(), l->thousandSep(), l->text3());
            break;
        case 5:
            Value = Vaerdi(l->value4(), l->decimalCount4(), l->thousandSep(), l->text4());
            break;
        default:
            break;
        }
    });
    tgrPreviewLinier->SetOnKOVCellColors(
        [](TKOVForretningsKlasse *Obj, const QString &Kolonne, QColor &Baggrund, QColor &Forgrund) {
            const auto *l = dynamic_cast<const TPreviewLinieStateCO *>(Obj);
            // Set before the line and column are tested, so the amount columns and lines without a
            // group stay grey. Only the text of a group line, the one cell that MaaRettes opens,
            // turns white.
            Baggrund = kLinieGraa;
            if (!l || Kolonne != QLatin1String("ltext"))
                return;
            if (l->groupNumber() > 0)
                Baggrund = kLinieHvid;
            if (l->niveau() == QLatin1Char('E'))
                Forgrund = kLinieEgenFarve;
        });
    tgrPreviewLinier->SetOnKOVCellFont([](TKOVForretningsKlasse *Obj, const QString &, QFont &Skrift) {
        if (const auto *l = dynamic_cast<const TPreviewLinieStateCO *>(Obj)) {
            Skrift.setBold(l->bold());
            Skrift.setItalic(l->italic());
            Skrift.setUnderline(l->underline());
        }
    });
    tgrPreviewLinier->SetOnKOVFieldEditAllowed([](TKOVForretningsKlasse *Obj, const QString &Egenskab, bool &Tilladt) {
        Tilladt = MaaRettes(dynamic_cast<const TPreviewLinieStateCO *>(Obj), Egenskab);
    });
    // A commit in the session is what starts the save; the destructor takes this hook away again.
    esPreviewLinier->SetOnKOVPostCommit([this](QObject *) { GemLinie(); });
    esPreviewLinier->SetOnKOVHandleError([this](TKOVForretningsKlasse *Obj, TKOVError *Fejl, bool &Handled) {
        TfrmQ27::VisFejl(FFejlpanel, Fejl, Obj);
        Handled = FFejlpanel != nullptr;
    });

    pmPreviewLinier = new QMenu(this);
    pmPreviewLinier->setObjectName(QStringLiteral("pmPreviewLinier"));
    mniFortryd = pmPreviewLinier->addAction(QStringLiteral("&Fortryd"));
    mniFortryd->setObjectName(QStringLiteral("mniFortryd"));
    tgrPreviewLinier->SetPopupMenu(pmPreviewLinier);
    connect(mniFortryd, &QAction::triggered, this, [this] { Fortryd(); });
}

TfmPreviewLinier::~TfmPreviewLinier()
{
    // The hook goes first, so that nothing the clearing of the grid may set off can reach GemLinie
    // in a frame that is being taken down.
    esPreviewLinier->SetOnKOVPostCommit(nullptr);
    tgrPreviewLinier->ClearList();
    tgrPreviewLinier->SetKOVLookupObjectController(nullptr);
}

void TfmPreviewLinier::VisLinier(TPreviewArbejdsblokFaneStateCO *Fane, int Bestillingsnummer)
{
    FBestillingsnummer = Bestillingsnummer;
    // Without a tab the list stays empty but still goes to the grid, which removes the lines of
    // the tab shown before.
    auto liste = std::make_unique<TKOVObjectList>();
    if (Fane) {
        TKOVObjectList *linier = FacadeCalls::ListFromStates(
            TPreviewLinieStateCO::StaticClass(), FacadeCalls::ToStates(Fane->linier()), FacadeCalls::TRefresh::Reload);
        // The grid's list takes over the references of the list read.
        for (int i = 0; i < linier->Count(); ++i)
            liste->Add(linier->Objects(i));
        linier->Clear();
        delete linier;
    }
    tgrPreviewLinier->SetlisteAlle(std::move(liste));
    tgrPreviewLinier->BuildNodes(std::make_unique<TOpgorelsePreviewNodeContainer>(), 0);
    tgrPreviewLinier->ExpandAll();
}

void TfmPreviewLinier::SaetFokus()
{
    tgrPreviewLinier->setFocus();
}

void TfmPreviewLinier::Fortryd()
{
    if (!tgrPreviewLinier->GetCurrentObject())
        return;
    esPreviewLinier->Rollback();
    tgrPreviewLinier->RedrawCurrentRow();
}

bool TfmPreviewLinier::GemAktuelRaekke()
{
    return tgrPreviewLinier->UpdateCurrentRow();
}

QString TfmPreviewLinier::Vaerdi(double Beloeb, int Decimaler, bool Tusinder, const QString &Tekst)
{
    // The limit is a tenth of the null amount, -1e124, so an amount that is not exactly equal to
    // it still counts as none.
    if (Beloeb <= IntetBeloeb / 10)
        return Tekst;
    const int decimaler = std::clamp(Decimaler, 0, 10);
    // Ten significant digits: beyond them the figure is rounded, as the printout shows it.
    const int heltal = Beloeb == 0 ? 1 : int(std::floor(std::log10(std::fabs(Beloeb)))) + 1;
    // With 123456789.125 and two decimals there are nine integer digits, which leaves one decimal:
    // the figure becomes 123456789.1 and is padded below to 123.456.789,10 when thousands are
    // grouped. For 0.05 heltal is -1, so the wanted decimals decide. More than ten integer digits
    // would give a negative count, which is held at 0.
    const int decimalerVist = std::max(0, std::min(decimaler, 10 - heltal));
    QString tal = QString::number(std::fabs(Beloeb), 'f', decimalerVist);
    QString heltalsdel = tal.section(QLatin1Char('.'), 0, 0);
    QString decimaldel = tal.section(QLatin1Char('.'), 1, 1);
    decimaldel = decimaldel.leftJustified(decimaler, QLatin1Char('0'));
    if (Tusinder) {
        // Works from the right, so positions already found stay valid after an insertion. Stopping
        // at 0 keeps a three-digit number from getting a leading point.
        for (int i = int(heltalsdel.size()) - 3; i > 0; i -= 3)
            heltalsdel.insert(i, QLatin1Char('.'));
    }
    // The sign depends on the digits shown: -0.004 with two decimals gives 0,00 without a minus.
    QString resultat
        = Beloeb < 0 && tal.contains(QRegularExpression(QStringLiteral("[1-9]"))) ? QStringLiteral("-") : QString();
    resultat += heltalsdel;
    if (decimaler > 0)
        resultat += QLatin1Char(',') + decimaldel;
    return resultat + Tekst;
}

bool TfmPreviewLinier::MaaRettes(const TPreviewLinieStateCO *Linie, const QString &Egenskab)
{
    return Linie && Linie->groupNumber() > 0 && Egenskab == QLatin1String("ltext");
}

void TfmPreviewLinier::GemLinie()
{
    auto *linie = dynamic_cast<TPreviewLinieStateCO *>(tgrPreviewLinier->GetCurrentObject());
    TSystemKlasse *system = SystemKlasse();
    if (!linie || !system)
        return;
    // Without a current member the save goes out with system number -1.
    const int systemNummer = system->aktueltMedlem() ? system->aktueltMedlem()->systemNummer() : -1;
    const auto gem = [&] {
        MedGenforsoeg([&] {
            system->opgoerelseBillederFacade()->savePreviewLinie(
                linie, systemNummer, system->aktuelKredsnr(), FBestillingsnummer);
        });
    };
    // Without a panel the refusal goes on to the caller.
    if (!FFejlpanel)
        gem();
    else if (!TfrmQ27::KaldOgVisFejl(FFejlpanel, gem, {.Ryd = true, .Obj = linie, .Bip = true, .KastUdenFejl = false}))
        return;
    // Reached only when the save went through: a refusal has either returned above or left the
    // function as an exception.
    tgrPreviewLinier->RedrawCurrentRow();
}
