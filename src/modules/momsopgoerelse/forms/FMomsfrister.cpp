/*
 * Lets the user list, filter, add, change and delete VAT terms in a grid. Loading goes through
 * IndlaesMomsfrister, which fetches all terms from the facade and filters them by principle and
 * start year in the client. Saving is driven by the edit session: its commit calls GemRaekke for
 * the current term, and a refusal by the server is thrown back through the commit to GemOgCommit,
 * which then stops the action that asked for it. The first load waits until the dialog is first
 * shown.
 */
#include "modules/momsopgoerelse/forms/FMomsfrister.h"

#include <memory>
#include <set>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>

#include "controls/FormUtil.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/momsopgoerelse/co/MomsTerminerStateCO.h"
#include "interfaces/momsopgoerelse/dk_kov_q27_momsopgoerelse_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/kontoplan/forms/dimensioner/DimensionLinier.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/momsopgoerelse/businessclasses/MomsOpgoerelseFacadeCO.h"

namespace {

// The constructor reaches these columns by position: 0 is the principle, 2 to 4 are the period and
// deadline dates, 6 is the update date. A column added or moved here needs those indexes changed
// too.
const TQ27Kolonne kMomsfristKolonner[] = {
    {"Momsprincip", "", "momsPrincip", tyInteger, 100, 1, 1, 0, taRightJustify, true},
    {"Periodenr", "", "periodeNummer", tyInteger, 70, 2, 2, 0, taRightJustify, true},
    {"Angivelsesprimo", "", "angivelsesPrimo", tyDate, 110, 0, 0, 0, taLeftJustify, true},
    {"Angivelsesultimo", "", "angivelsesUltimo", tyDate, 110, 0, 0, 0, taLeftJustify, true},
    {"Betalingsfrist", "", "betalingsFrist", tyDate, 110, 0, 0, 0, taLeftJustify, true},
    {"Ajourført", "Af", "ajourIni", tyString, 56, 6},
    {"-", "Dato", "ajourDato", tyDate, 90},
};

// The date as an integer has the year in front, so dividing by 10000 leaves the year: 20240401
// gives 2024. A term without a start date gives 0, which no year in the filter matches.
int StartAar(const TMomsTerminerStateCO *Termin)
{
    const TKOVDate *primo = Termin->angivelsesPrimo();
    return primo ? primo->AsInteger() / 10000 : 0;
}

// True for a row the user added but never filled in. A missing date and a date of 0 both count as
// empty; the initials are not looked at.
bool ErTomTermin(const TMomsTerminerStateCO *T)
{
    const auto tom = [](const TKOVDate *Dato) { return !Dato || Dato->AsInteger() == 0; };
    return T->momsPrincip() == 0 && T->periodeNummer() == 0 && tom(T->angivelsesPrimo()) && tom(T->angivelsesUltimo())
        && tom(T->betalingsFrist()) && tom(T->ajourDato());
}

} // namespace

TfrmMomsfrister::TfrmMomsfrister(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmMomsfrister"));
    setWindowTitle(QStringLiteral("Momsfrister"));

    const auto momsfrister
        = Q27_CONTROLLER(pocMomsfrister).Class<TMomsTerminerStateCO>().Session(Q27_SESSION(esMomsfrister));
    pmMomsfrister = new QMenu(this);
    pmMomsfrister->setObjectName(QStringLiteral("pmMomsfrister"));
    Ny1 = Handling(this, "Ny1")
              .Caption(QStringLiteral("Ny"))
              .Genvej(Qt::CTRL | Qt::Key_Y)
              .Menu(pmMomsfrister)
              .Kald([this] { Ny1Click(); });
    Slet1 = Handling(this, "Slet1")
                .Caption(QStringLiteral("Slet"))
                .Genvej(Qt::CTRL | Qt::Key_Delete)
                .Menu(pmMomsfrister)
                .Kald([this] { Slet1Click(); });
    Fortryd1 = Handling(this, "Fortryd1")
                   .Caption(QStringLiteral("Fortryd"))
                   .Genvej(Qt::CTRL | Qt::Key_Z)
                   .Menu(pmMomsfrister)
                   .Kald([this] { Fortryd1Click(); });

    using namespace Q27Layout;
    Build(this,
        Column({
            Row({Q27_CONTROL(cbMomsprincip), Q27_CONTROL(cbAar), Stretch()}),
            Q27_CONTROL(grMomsfrister).Stretch(1),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Q27_CONTROL(pbNy).Caption(QStringLiteral("Ny")).NoAutoDefault(),
                Q27_CONTROL(pbSlet).Caption(QStringLiteral("Slet")).NoAutoDefault(),
                Q27_CONTROL(pbFortryd).Caption(QStringLiteral("Fortryd")).NoAutoDefault(), Stretch(),
                Q27_CONTROL(pbHjaelp).Caption(QString::fromUtf8("Hjælp")).NoAutoDefault(),
                Q27_CONTROL(pbOK).Caption(QStringLiteral("OK")).Default()}),
        }),
        {momsfrister});
    fmErrorPanel->SkjulPanel();
    // The position in the box doubles as the principle number in the filter: 0 is the caption and
    // means all, 2 is quarterly. The order must therefore follow the numbers stored in the terms.
    cbMomsprincip->addItems({QStringLiteral("Momsprincip"), QString::fromUtf8("Halvårligt"),
        QString::fromUtf8("Kvartårligt"), QString::fromUtf8("Månedligt")});
    // This caption is not a number, and the load relies on that to read it as no choice of year.
    cbAar->addItem(QString::fromUtf8("Årstal"));

    TilfoejKolonner(grMomsfrister, kMomsfristKolonner);
    TObjectColumn *princip = grMomsfrister->KOVColumns()->GetItem(0);
    princip->ColButtonStyle = cbsCombo;
    princip->ComboItems
        = {QString::fromUtf8("Halvårligt"), QString::fromUtf8("Kvartårligt"), QString::fromUtf8("Månedligt")};
    // Paired by position with the texts above, so picking the second text stores 2 in the term.
    princip->ComboValues = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    for (int c = 2; c <= 4; ++c)
        grMomsfrister->KOVColumns()->GetItem(c)->FourDigitsYear = true;
    grMomsfrister->KOVColumns()->GetItem(6)->FourDigitsYear = true;
    TSortCollection *sortering = grMomsfrister->KOVSortCollection();
    for (const char *noegle : {"momsPrincip", "periodeNummer", "angivelsesPrimo", "angivelsesUltimo"})
        sortering->AddSort(QLatin1String(noegle), soAscending);
    DimensionLinier::OpsaetGrid(grMomsfrister, pocMomsfrister, pmMomsfrister, 220);

    // The save hangs on the session's commit, so adding a row and pressing OK both store the
    // pending row through the same method.
    esMomsfrister->SetOnKOVPostCommit([this](QObject *) { GemRaekke(); });
    VisRaekkefejl(esMomsfrister, fmErrorPanel);

    // The load itself selects and adds items in the boxes, which can signal a changed index; the
    // flag keeps that from starting a second load inside the first.
    const auto skift = [this] {
        if (!FIndlaeser)
            IndlaesMomsfrister();
    };
    // Connected only after the boxes have their first items: adding to an empty box moves its
    // index from -1 to 0, which would otherwise call the server from the constructor.
    connect(cbMomsprincip, &QComboBox::currentIndexChanged, this, skift);
    connect(cbAar, &QComboBox::currentIndexChanged, this, skift);
    connect(pbNy, &QPushButton::clicked, this, [this] { Ny1Click(); });
    connect(pbSlet, &QPushButton::clicked, this, [this] { Slet1Click(); });
    connect(pbFortryd, &QPushButton::clicked, this, [this] { Fortryd1Click(); });
    connect(pbOK, &QPushButton::clicked, this, [this] { pbOKClick(); });
    SetFirstControl(pbNy);
    SaetGenindlaesning([this] { IndlaesMomsfrister(); });
}

TfrmMomsfrister::~TfrmMomsfrister()
{
    pocMomsfrister->SetObject(nullptr);
    grMomsfrister->SetKOVLookupObjectController(nullptr);
    grMomsfrister->ClearList();
}

void TfrmMomsfrister::VisMomsfrister(QWidget *Owner)
{
    const std::unique_ptr<TfrmMomsfrister> dialog(TfrmQ27Dialog::Create<TfrmMomsfrister>(Owner));
    dialog->exec();
}

void TfrmMomsfrister::showEvent(QShowEvent *Event)
{
    TfrmQ27Dialog::showEvent(Event);
    // A dialog can be shown more than once, for instance after being minimised; only the first
    // time loads the terms, so later ones do not disturb the grid.
    if (FVist)
        return;
    FVist = true;
    IndlaesMomsfrister();
    pbNy->setFocus();
}

TMomsTerminerStateCO *TfrmMomsfrister::AktuelTermin() const
{
    return dynamic_cast<TMomsTerminerStateCO *>(pocMomsfrister->CurrentObject());
}

void TfrmMomsfrister::IndlaesMomsfrister()
{
    // Restored on every way out, including the early return after a failed call.
    const QScopedValueRollback<bool> indlaeser(FIndlaeser, true);
    fmErrorPanel->RydFejl();
    if (cbMomsprincip->currentIndex() < 0)
        cbMomsprincip->setCurrentIndex(0);
    if (cbAar->currentIndex() < 0)
        cbAar->setCurrentIndex(0);
    const int princip = cbMomsprincip->currentIndex();
    bool erTal = false;
    int aar = cbAar->currentText().toInt(&erTal);
    // Without a number there is no year to filter on; -1 falls under the test for "all years"
    // below.
    if (!erTal)
        aar = -1;

    const TTimeglas timeglas;
    TKOVObjectList *alle = nullptr;
    // Releases the fetched list both after a failed call and at the normal end.
    const auto frigiv = qScopeGuard([&alle] { FreeAndNilObjectList(alle); });
    if (!KaldOgVisFejl(fmErrorPanel, [&alle] {
            alle = MedGenforsoeg([] { return SystemKlasse()->momsOpgoerelseFacade()->listMomsTerminer(); });
        }))
        return;
    // The years are gathered only while the box holds nothing but its caption, so a reload keeps
    // the user's choice. The set sorts them and drops repeats: 2025, 2024, 2025 become 2024, 2025.
    if (cbAar->count() <= 1) {
        std::set<int> aarene;
        for (TObject *obj : *alle) {
            if (const int a = StartAar(static_cast<TMomsTerminerStateCO *>(obj)); a > 0)
                aarene.insert(a);
        }
        for (const int a : aarene)
            cbAar->addItem(QString::number(a));
    }
    TKOVObjectList viste;
    for (TObject *obj : *alle) {
        const auto *termin = static_cast<TMomsTerminerStateCO *>(obj);
        // Both filters must agree: with principle 2 and year 2024 only quarterly terms starting in
        // 2024 are shown. A term starting in December 2023 belongs to 2023, even if it ends in
        // 2024.
        if ((princip <= 0 || termin->momsPrincip() == princip) && (aar <= 0 || StartAar(termin) == aar))
            viste.Add(obj);
    }
    grMomsfrister->ShowList(&viste);
    viste.Clear();
}

void TfrmMomsfrister::GemRaekke()
{
    fmErrorPanel->RydFejl();
    TMomsTerminerStateCO *termin = AktuelTermin();
    if (!termin)
        return;
    // The result is held until the blank row has been ruled out, so an untouched new row is passed
    // over without an error or a call to the server.
    const bool kopieret = pocMomsfrister->UpdateObject();
    if (ErTomTermin(termin))
        return;
    if (!kopieret || !termin->Validate()) {
        VisFejl(fmErrorPanel, termin->Error(), termin);
        return;
    }
    // A new term whose answer was lost is looked for before the save goes again: its repeat would be refused as a
    // term of the same scheme and days.
    const auto gem = [termin] {
        const TTimeglas timeglas;
        GemEnGang([termin] { SystemKlasse()->momsOpgoerelseFacade()->saveMomsTerminer(termin); },
            [termin] { return SystemKlasse()->momsOpgoerelseFacade()->momsTerminGemt(termin); });
    };
    // The refusal goes on to the edit session, whose commit fails with it.
    const auto videre = [](const EKOVSaveException &) { throw; };
    KaldOgVisFejl(
        fmErrorPanel, gem, {.Ryd = true, .Obj = termin, .Bip = true, .KastUdenFejl = false, .Derefter = videre});
}

// False when the grid does not accept the current row or the server refuses the save; the callers
// then leave everything as it is. The refusal is already in the error panel. Other exceptions pass
// through.
bool TfrmMomsfrister::GemOgCommit()
{
    if (!grMomsfrister->UpdateCurrentRow())
        return false;
    try {
        esMomsfrister->Commit();
    } catch (const EKOVSaveException &) {
        return false;
    }
    return true;
}

void TfrmMomsfrister::Ny1Click()
{
    // The row being edited is stored first; if that fails, no new row is added.
    if (!GemOgCommit())
        return;
    {
        const TKOVSessionScope session(esMomsfrister);
        TMomsTerminerStateCO *ny = CreateNew<TMomsTerminerStateCO>();
        // The count is the index after the last row: with three rows the new one gets index 3.
        grMomsfrister->InsertObject(ny, grMomsfrister->GetObjectList()->Count(), true, true);
        // Gives up the reference held here once the grid has the object; ny must not be used after
        // this.
        TKOVForretningsKlasse::Free(ny);
    }
    grMomsfrister->GotoCell(0, grMomsfrister->Row());
    grMomsfrister->setFocus();
}

void TfrmMomsfrister::Slet1Click()
{
    fmErrorPanel->RydFejl();
    TMomsTerminerStateCO *termin = AktuelTermin();
    // A new term is unknown to the server, so it skips the call and goes away with the rollback
    // and reload below.
    if (termin && !TKOVCorbaObject::IsNewID(termin)) {
        grMomsfrister->CancelCellEdit();
        const auto slet = [termin] {
            const TTimeglas timeglas;
            SystemKlasse()->momsOpgoerelseFacade()->deleteMomsTerminer(termin);
        };
        // A refused deletion stops here, with the row and the session's pending edits left in
        // place.
        if (!KaldOgVisFejl(fmErrorPanel, slet, {.Ryd = true, .Obj = termin, .KastUdenFejl = false}))
            return;
    }
    // The rollback comes before the reload, so the deleted term's pending edits are not committed
    // later.
    esMomsfrister->Rollback();
    IndlaesMomsfrister();
}

void TfrmMomsfrister::Fortryd1Click()
{
    // Drops the open cell edit and redraws the row from the term. The session is not rolled back
    // and nothing is read from the server.
    grMomsfrister->CancelCellEdit();
    if (TMomsTerminerStateCO *termin = AktuelTermin()) {
        if (const int raekke = grMomsfrister->GetObjectList()->IndexOf(termin); raekke >= 0)
            grMomsfrister->RedrawRow(raekke);
    }
    fmErrorPanel->RydFejl();
}

void TfrmMomsfrister::pbOKClick()
{
    // The dialog stays open when the pending row could not be stored.
    if (GemOgCommit())
        done(Q27ModalResult::mrOk);
}

bool TfrmMomsfrister::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
