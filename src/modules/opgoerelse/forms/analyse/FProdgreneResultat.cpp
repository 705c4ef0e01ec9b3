/*
 * Fetches the result of one area and place and pages through it, ten production branches at a
 * time. IndlaesResultat gets lines, branches and values as three flat lists that the form then
 * owns, and VisSide crosses them into display rows, so turning a page asks the server for nothing.
 * VisSide leaves FSideStart at the branch after the page shown, and the paging methods and buttons
 * build on that. The grid shows rows owned by FRaekker, so it must be emptied before the lists are
 * freed.
 */
#include "modules/opgoerelse/forms/analyse/FProdgreneResultat.h"

#include <cmath>
#include <memory>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>

#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Lommeregner.h"
#include "controls/Q27NumEdit.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_co.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/kasseregistrering/forms/FKontokort.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/forms/analyse/VisProdgreneResultat.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"

using namespace Q27Layout;

namespace {

// The UTF-8 text the user sees and the area number sent to the server, which becomes the combo box
// item's data.
struct TOmraadeValg
{
    const char *Tekst;
    int Vaerdi;
};

// Index and value differ by one: index 0 is area 1 and index 6 is area 7. Initialiser chooses by
// index while Omraade() reads the value, so moving an entry changes which area is preselected.
constexpr TOmraadeValg kOmraader[] = {
    {"Salgsafgrøder", 1},
    {"Grovfoder", 2},
    {"Gartneriafgrøder mv.", 3},
    {"Husdyrbrug", 4},
    {"Fjerkræ", 5},
    {"Maskiner", 6},
    {"Forretn (Velkor)", 7},
    {"Lager", 8},
    {"Ufordelt", 9},
};

// The area whose lines show two decimals.
constexpr int kOmraadeFjerkrae = 5;

// Added before the branch columns, so it is grid column 0 and the branches are 1 to 10, the
// numbers prEnhed() takes.
constexpr TQ27Kolonne kResultatTekstKolonne[] = {{"Tekst:", "", "tekst", tyString, 265, 60}};

TVisProdgreneResultat *Resultatraekke(TKOVForretningsKlasse *Obj)
{
    return dynamic_cast<TVisProdgreneResultat *>(Obj);
}

} // namespace

TfrmProdgreneResultat::TfrmProdgreneResultat(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmProdgreneResultat"));
    setWindowTitle(QStringLiteral("Resultat produktionsgrene"));
    setProperty("HelpContext", HelpContext);

    Build(this,
        Column({
            Row({Field(QString::fromUtf8("&Område:"), Q27_CONTROL(cmbOmraede).MinimumWidth(180)), Spacing(16),
                Field(QStringLiteral("&Sted:"), Q27_CONTROL(edSted).MinimumWidth(40)), Stretch()}),
            Q27_CONTROL(grProdgreneResultat).Stretch(1),
            Row({Q27_CONTROL(btnForegaaende).Caption(QString::fromUtf8("Vis foreg&ående")).NoAutoDefault(),
                Q27_CONTROL(btnNaeste).Caption(QString::fromUtf8("Vis n&æste")).NoAutoDefault(), Stretch(),
                Q27_CONTROL(btnHjaelp).Caption(QString::fromUtf8("&Hjælp")).NoAutoDefault(),
                Q27_CONTROL(btnLuk).Caption(QStringLiteral("L&uk")).NoAutoDefault()}),
            Q27_CONTROL(fmErrorPanel),
        }),
        {Q27_CONTROLLER(ocProdgreneResultat).Class<TVisProdgreneResultat>()});
    for (const TOmraadeValg &o : kOmraader)
        cmbOmraede->addItem(QString::fromUtf8(o.Tekst), o.Vaerdi);
    // No more than two digits, so the place read by IndlaesResultat fits the int in the server
    // call.
    edSted->SetKOVCifre(2);
    edSted->SetMaxLength(2);
    edSted->SetKOVThousandSeparator(false);
    cmbOmraede->installEventFilter(this);
    edSted->installEventFilter(this);
    fmErrorPanel->SkjulPanel();

    TQ27Grid *grid = grProdgreneResultat;
    QFont skrift(QStringLiteral("Arial"));
    skrift.setPixelSize(18);
    grid->setFont(skrift);
    TilfoejKolonner(grid, kResultatTekstKolonne);
    for (int k = 1; k <= TVisProdgreneResultat::Kolonner; ++k) {
        TObjectColumn *kolonne = grid->KOVColumns()->Add();
        // Must match the properties registered for TVisProdgreneResultat, prEnhed1 to prEnhed10.
        kolonne->PropertyName = QStringLiteral("prEnhed%1").arg(k);
        kolonne->SubCaption = QStringLiteral("Pr. enhed");
        kolonne->ColType = tyDouble;
        kolonne->ColWidth = 98;
        kolonne->ColAlignment = taRightJustify;
        kolonne->Digits = 9;
        kolonne->ThousandSep = true;
        kolonne->Editable = false;
        kolonne->ReadOnly = true;
    }
    grid->Loaded();
    grid->SetKOVLookupObjectController(ocProdgreneResultat);
    grid->SetKOVEditable(false);
    grid->SetKOVMaintainEmptyLine(false);
    grid->SetDefaultRowHeight(21);
    // The number format follows the row, not the column. Both settings are assigned for either
    // answer, so what one row needed does not carry over to the next.
    grid->SetOnKOVCustomizeCell([](TKOVForretningsKlasse *Obj, const QString &Egenskab, TObjectColumn *Kolonne) {
        const TVisProdgreneResultat *raekke = Resultatraekke(Obj);
        if (!raekke || Egenskab == QLatin1String("tekst"))
            return;
        Kolonne->Decimals = raekke->toDecimaler() ? 2 : 0;
        Kolonne->ThousandSep = !raekke->ingenThousandSep();
    });
    grid->SetOnKOVCellFont([](TKOVForretningsKlasse *Obj, const QString &, QFont &Font) {
        const TVisProdgreneResultat *raekke = Resultatraekke(Obj);
        if (raekke && raekke->fedSkrift()) {
            Font.setBold(true);
            Font.setPixelSize(18);
        }
    });
    grid->installEventFilter(this);

    connect(btnNaeste, &QPushButton::clicked, this, [this] { VisNaeste(); });
    connect(btnForegaaende, &QPushButton::clicked, this, [this] { VisForegaaende(); });
    connect(btnHjaelp, &QPushButton::clicked, this, [] { SystemKlasse()->ShowHelp(HjaelpKnapKontekst); });
    connect(btnLuk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    // The signal also comes when the same area is picked again, and then nothing is fetched. A new
    // place is fetched by Enter, not from here.
    connect(cmbOmraede, qOverload<int>(&QComboBox::activated), this, [this] {
        if (Omraade() != FSidstIndlaestOmraade)
            IndlaesResultat();
    });

    // Every column in sight where the screen allows; at the top of the screen, as high as it leaves room for.
    int bredde = 0;
    for (int c = 0; c < grid->ColCount(); ++c)
        bredde += grid->ColWidths(c);
    // If the grid keeps the widths set above, the columns take 265 + 10 * 98 = 1245 and the
    // minimum is 1269. On a screen with 1280 available the limit below makes it 1240, and the grid
    // has to scroll.
    grid->setMinimumWidth(bredde + 24);
    if (const QScreen *skaerm = QApplication::primaryScreen()) {
        const QRect flade = skaerm->availableGeometry();
        grid->setMinimumWidth(std::min(bredde + 24, flade.width() - 40));
        move(x(), 20);
        resize(width(), std::max(minimumSizeHint().height(), flade.height() - 110));
    }
}

TfrmProdgreneResultat::~TfrmProdgreneResultat()
{
    grProdgreneResultat->ClearList();
    grProdgreneResultat->SetKOVLookupObjectController(nullptr);
    FrigivLister();
}

// Leaves the pointers null, which VisSide accepts: without lines it makes no rows, and without
// branches it counts none.
void TfrmProdgreneResultat::FrigivLister()
{
    FreeAndNilObjectList(FRaekker);
    FreeAndNilObjectList(FLinier);
    FreeAndNilObjectList(FProdgrene);
    FreeAndNilObjectList(FVaerdier);
}

int TfrmProdgreneResultat::Omraade() const
{
    return cmbOmraede->currentData().toInt();
}

void TfrmProdgreneResultat::Initialiser()
{
    // Matches no area, so if the load below fails, whatever area the user then picks is fetched.
    FSidstIndlaestOmraade = -1;
    // Chart of accounts 5 starts on area 7, the others on area 1. Setting the index from code does
    // not send activated, so the load has to be called here.
    cmbOmraede->setCurrentIndex(SystemKlasse()->aktuelKontoplan() == 5 ? 6 : 0);
    FSideStart = 0;
    FGrenePaaSide = 0;
    IndlaesResultat();
}

// The server answers into local pointers, and the form's state is replaced after the call has
// returned. If it throws, the old lists, page and loaded area remain and still belong together.
void TfrmProdgreneResultat::IndlaesResultat()
{
    // An empty field is sent as place 0.
    const qint64 sted = edSted->text().trimmed().isEmpty() ? 0 : edSted->GetValueAsInt64();
    TSystemKlasse *system = SystemKlasse();
    TKOVObjectList *linier = nullptr;
    TKOVObjectList *prodgrene = nullptr;
    TKOVObjectList *vaerdier = nullptr;
    {
        const TTimeglas timeglas;
        MedGenforsoeg([&] {
            system->opgoerelseBillederFacade()->listProdgreneResultat(system->aktuelKredsnr(), Omraade(),
                system->aktuelKontoplan(), linier, prodgrene, vaerdier, int(sted), system->aktueltMedlemSystemNummer());
        });
    }
    FSidstIndlaestOmraade = Omraade();
    grProdgreneResultat->ClearList();
    FrigivLister();
    FLinier = linier;
    FProdgrene = prodgrene;
    FVaerdier = vaerdier;
    // VisSide writes headings while it handles the first named line, so a result with branches but
    // no lines would otherwise keep the headings of the area before.
    for (int k = 1; k <= TVisProdgreneResultat::Kolonner; ++k) {
        TObjectColumn *kolonne = grProdgreneResultat->KOVColumns()->GetItem(k);
        kolonne->ColName.clear();
        kolonne->SubCaption.clear();
    }
    grProdgreneResultat->SetLeftCol(grProdgreneResultat->FixedCols());
    FSideStart = 0;
    VisSide();
}

// Builds the page at FSideStart and then moves FSideStart past it, so a second call shows the next
// page; to redraw the same one, set FSideStart back first. With 23 branches the pages start at 0,
// 10 and 20 and leave it at 10, 20 and 23.
void TfrmProdgreneResultat::VisSide()
{
    TQ27Grid *grid = grProdgreneResultat;
    grid->ClearList();
    FreeAndNilObjectList(FRaekker);
    FRaekker = new TKOVObjectList();
    const int antalGrene = FProdgrene ? FProdgrene->Count() : 0;
    const int start = FSideStart;
    const int paaSiden = std::clamp(antalGrene - start, 0, TVisProdgreneResultat::Kolonner);
    // Taken from the loaded data, not the combo box, which may stand on another area after a
    // failed load.
    const bool toDecimaler = FSidstIndlaestOmraade == kOmraadeFjerkrae;

    // A short last page shows no names of the page before over its empty columns.
    for (int k = paaSiden + 1; k <= TVisProdgreneResultat::Kolonner; ++k) {
        TObjectColumn *kolonne = grid->KOVColumns()->GetItem(k);
        kolonne->ColName.clear();
        kolonne->SubCaption.clear();
    }
    bool foersteViste = true;
    int forrigeSumNiveau = 0;
    for (int i = 0; FLinier && i < FLinier->Count(); ++i) {
        auto *linie = dynamic_cast<TProdgreneResultatLinieStateCO *>(FLinier->Items(i));
        if (!linie || linie->linieNavn().isEmpty())
            continue;
        auto *raekke = CreateNew<TVisProdgreneResultat>();
        raekke->Settekst(linie->linieNavn());
        raekke->SettoDecimaler(linie->linieNr() >= 1 && toDecimaler);
        raekke->SetfedSkrift(linie->linieNr() == 0 || linie->sumNiveau() > 0);
        raekke->SetingenThousandSep(linie->linieNr() == 0);
        for (int k = 0; k < paaSiden; ++k) {
            auto *gren = dynamic_cast<TProdgreneResultatProdgrenStateCO *>(FProdgrene->Items(start + k));
            if (!gren)
                continue;
            if (foersteViste) {
                TObjectColumn *kolonne = grid->KOVColumns()->GetItem(k + 1);
                kolonne->ColName = gren->prodGrenTekst();
                kolonne->SubCaption = QStringLiteral("Pr. enhed");
            }
            double vaerdi = 0;
            if (linie->linieNr() == 0) {
                vaerdi = gren->prodGrenNr();
            } else {
                // The search runs to the end of the list: if a line and branch occur twice the
                // last value counts, and if they are absent the value stays 0.
                for (int v = 0; FVaerdier && v < FVaerdier->Count(); ++v) {
                    auto *celle = dynamic_cast<TProdgreneResultatValueStateCO *>(FVaerdier->Items(v));
                    if (celle && celle->linieNr() == linie->linieNr() && celle->prodGrenNr() == gren->prodGrenNr())
                        vaerdi = celle->value();
                }
            }
            // A zero on a detail line is left as Tom, an empty cell, while a sum line writes its
            // zero.
            if (linie->sumNiveau() > 0 || vaerdi != 0)
                raekke->SetprEnhed(k + 1, vaerdi);
        }
        foersteViste = false;
        // A blank row sets a sum line off from the details after it.
        if (forrigeSumNiveau > 0 && linie->sumNiveau() == 0 && FRaekker->Count() > 0)
            FRaekker->Add(CreateNew<TVisProdgreneResultat>());
        // A line stays if some cell on this page is neither empty nor zero, so it may appear on
        // one page and not on another. A sum line of nothing but zeros is dropped too.
        bool vises = false;
        for (int k = 1; k <= TVisProdgreneResultat::Kolonner; ++k) {
            const double v = raekke->prEnhed(k);
            vises = vises || (v != TVisProdgreneResultat::Tom && v != 0);
        }
        if (vises) {
            // FRaekker takes over the row here; a dropped row has no owner and is freed below.
            FRaekker->Add(raekke);
            forrigeSumNiveau = linie->sumNiveau();
        } else {
            raekke->Free();
            // The blank row after a sum is added before it is known whether the detail line stays.
            // Clearing the level keeps the next detail line from adding a second one.
            forrigeSumNiveau = 0;
        }
    }
    grid->ShowList(FRaekker);
    grid->FillTitleCells(false);

    FGrenePaaSide = paaSiden;
    FSideStart = start + paaSiden;
    fmErrorPanel->RydFejl();
    // A full first page leaves 10 and keeps the button off; a second page with a single branch
    // leaves 11 and turns it on.
    btnForegaaende->setEnabled(FSideStart > TVisProdgreneResultat::Kolonner);
    const bool flere = FSideStart < antalGrene;
    btnNaeste->setEnabled(flere);
    // A result that is empty or fits on one page gets the last-page message at once.
    if (!flere) {
        const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), FejlSidsteSide, QString()));
        fmErrorPanel->VisFejlOgPanel(fejl.get(), TfmErrorPanel::tyFejl, false);
    }
}

void TfrmProdgreneResultat::VisNaeste()
{
    VisSide();
}

void TfrmProdgreneResultat::VisForegaaende()
{
    // Takes off the page shown and the ten branches before it. From the last page of 23 branches:
    // 23 - (3 + 10) = 10, the start of page two.
    FSideStart = std::max(0, FSideStart - (FGrenePaaSide + TVisProdgreneResultat::Kolonner));
    VisSide();
}

bool TfrmProdgreneResultat::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() != QEvent::KeyPress)
        return TfrmQ27Dialog::eventFilter(Watched, Event);
    const auto *tast = static_cast<QKeyEvent *>(Event);
    // The mask drops the keypad modifier, which Enter on the numeric keypad carries and which
    // would make the comparison with NoModifier fail.
    const Qt::KeyboardModifiers skift = tast->modifiers() & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier);
    const bool enter = tast->key() == Qt::Key_Return || tast->key() == Qt::Key_Enter;
    if ((Watched == cmbOmraede || Watched == edSted) && enter && skift == Qt::NoModifier) {
        // Fetches even when the area is unchanged, as this is how a new place takes effect.
        IndlaesResultat();
        return true;
    }
    const bool f4 = tast->key() == Qt::Key_F4 && skift == Qt::NoModifier;
    if (Watched == edSted && (f4 || (tast->key() == Qt::Key_S && skift == Qt::ControlModifier))) {
        VaelgSted();
        return true;
    }
    if (Watched == grProdgreneResultat && (f4 || (tast->key() == Qt::Key_P && skift == Qt::ControlModifier))) {
        VaelgProduktionsgren();
        return true;
    }
    return TfrmQ27Dialog::eventFilter(Watched, Event);
}

void TfrmProdgreneResultat::keyPressEvent(QKeyEvent *Event)
{
    const Qt::KeyboardModifiers skift
        = Event->modifiers() & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier);
    if (Event->key() == Qt::Key_F12 && skift == Qt::NoModifier) {
        auto *konto = CreateNew<TKontoStateCO>();
        // Frees the empty account however the call ends.
        const auto frigiv = qScopeGuard([konto] { konto->Free(); });
        TfrmKontokort::VisKontokort(this, nullptr, false, konto, nullptr, -1, -1, true);
        return;
    }
    if ((Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) && skift == Qt::ControlModifier) {
        TQ27Lommeregner::VisLommeregner();
        return;
    }
    TfrmQ27Dialog::keyPressEvent(Event);
}

// Fills in the place field without fetching; that waits for Enter. The field is left alone if the
// dialog returns false.
void TfrmProdgreneResultat::VaelgSted()
{
    if (!TModulDialoger::ErRegistreret(TModulDialog::Steder))
        return;
    int kode = 0;
    bool aendret = false;
    if (TModulDialoger::VaelgStedKode(this, nullptr, true, false, QLatin1Char('E'), kode, aendret))
        edSted->SetKOVValue(kode);
}

// Works in the first data row, which is taken to hold the branch numbers, and in the columns in
// use: on a page of 3 branches, columns 1 to 3.
void TfrmProdgreneResultat::VaelgProduktionsgren()
{
    TQ27Grid *grid = grProdgreneResultat;
    const int kolonne = grid->Col();
    if (grid->Row() != grid->FixedRows() || kolonne < 1 || kolonne > FGrenePaaSide
        || !TModulDialoger::ErRegistreret(TModulDialog::Produktionsgrene))
        return;
    const auto *raekke = FRaekker && FRaekker->Count() > 0 ? Resultatraekke(FRaekker->Objects(0)) : nullptr;
    if (!raekke)
        return;
    bool aendret = false;
    TModulDialoger::VaelgProduktionsgren(
        QString::number(std::lround(raekke->prEnhed(kolonne))), QLatin1Char('E'), false, aendret);
}
