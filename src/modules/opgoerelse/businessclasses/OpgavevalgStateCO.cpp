/*
 * Gives a task choice its defaults, display texts, comparisons and derived master data.
 * SameSettings and MarkAffected compare whole lists of settings built by Indstillinger, while
 * TakeOverStamdata works field by field through Felt and OvertagSpecifikation so that it can also
 * copy. The two ways cover partly different settings; the in-use flags, for example, are compared
 * only in the lists. UpdateStamdata derives the three master-data values from one of the four
 * areas and runs after each load.
 */
#include "modules/opgoerelse/businessclasses/OpgavevalgStateCO.h"

#include "modules/main/ClientMemberCopy.h"

#include <functional>
#include <initializer_list>
#include <vector>

using TOpgavevalg = TOpgavevalgStateCO;

TOpgavevalgStateCO::TOpgavevalgStateCO() = default;

TOpgavevalgStateCO::~TOpgavevalgStateCO() = default;

void TOpgavevalgStateCO::CreateNew()
{
    inherited::CreateNew();
    // Comes after the inherited step, so the setters work on an object the base class has already
    // set up.
    SetDefaults();
}

QString TOpgavevalgStateCO::VirkTypeText(int Virktype)
{
    switch (Virktype) {
    case 1:
        return QStringLiteral("Landbrug");
    case 2:
        return QStringLiteral("Forretning");
    // Includes the 0 that SetDefaults writes.
    default:
        return QString();
    }
}

QString TOpgavevalgStateCO::SelskabText(int Selskab)
{
    return Selskab == 1 ? QStringLiteral("Selskab") : QString();
}

QString TOpgavevalgStateCO::bMomsPrincipText() const
{
    switch (momsPrincip()) {
    case 1:
        return QStringLiteral("Halvårlig");
    case 2:
        return QStringLiteral("Kvartal");
    case 3:
        return QStringLiteral("Månedlig");
    default:
        return QString();
    }
}

QString TOpgavevalgStateCO::bOpgoerelsesTypeText() const
{
    // The comparison is case-sensitive, and a null character matches none of the letters, so both
    // a lower-case code and an unset one give an empty text.
    const QChar type = genOpgoerelsestype();
    if (type == QLatin1Char('A'))
        return QStringLiteral("Der dannes primært skatteposteringer");
    if (type == QLatin1Char('B'))
        return QStringLiteral("Der dannes primært driftsmæssige posteringer");
    if (type == QLatin1Char('C'))
        return QStringLiteral("Der dannes primært fællesposteringer");
    return QString();
}

// Afterwards no area is in use or exists, so a following UpdateStamdata finds no source and
// empties its values. The short-period flags are off, so the four OpgoerelsesOmfang properties
// read 1.
void TOpgavevalgStateCO::SetDefaults()
{
    SetmomsBeroert(false);
    SetmomsIBrug(false);
    SetmomsNy(false);
    SetmomsFindes(false);
    SetmomsPrincip(0);
    SetmomsSted(false);
    SetmomsKortperiodisk(false);
    SetmomsSelskab(0);
    SetmomsVirktype(0);
    SetskatNy(false);
    SetskatBeroert(false);
    SetskatIBrug(false);
    SetskatFindes(false);
    SetskatKortPeriodisk(false);
    SetskatBeskatningsform(0);
    SetskatVirktype(0);
    SetskatKontrolts(false);
    Setskatstatistik(false);
    SetskatIs(false);
    SetskatIsDeltager(false);
    SetskatSelskab(0);
    SetdriftNy(false);
    SetdriftBeroert(false);
    SetdriftIBrug(false);
    SetdriftFindes(false);
    SetdriftKortPeriodisk(false);
    Setdriftsted(false);
    SetdriftPGren(false);
    SetdriftVirktype(0);
    SetdriftProdOmfang(false);
    SetdriftAnalyser(false);
    SetdriftStatistik(false);
    SetdriftFoeiStatistik(false);
    SetdriftIs(false);
    SetdriftIsDeltager(false);
    SetdriftSammenligningstal(false);
    SetdriftAlmKontrolNiv(false);
    SetdriftSelskab(0);
    SetlikvBeroert(false);
    SetlikvBudgetkontrol(false);
    SetlikvBudgetOverfoert(false);
    SetlikvIBrug(false);
    SetlikvFindes(false);
    SetlikvNy(false);
    SetlikvOpfoelgning(false);
    SetlikvOpgoerelse(false);
    SetlikvKortperiodisk(false);
    SetlikvSelskab(0);
    SetlikvVirktype(0);
}

void TOpgavevalgStateCO::UpdateStamdata()
{
    // Cleared first, so that the early return below leaves empty values and not those of an
    // earlier run.
    FStamdataVirkTypeText.clear();
    FStamdataTypeText.clear();
    FStamdataIseltager = false;
    struct TKilde
    {
        bool IBrug;
        bool Findes;
        int Virktype;
        bool Is;
        int Selskab;
        bool IsDeltager;
    };
    // The row order is the priority: tax, VAT, operating, liquidity. The fields are read directly,
    // without the getters and their Loaded call, so the members must be loaded before this runs.
    const TKilde kilder[] = {
        {FSkatIBrug, FSkatFindes, FSkatVirktype, FSkatIs, FSkatSelskab, FSkatIsDeltager},
        {FMomsIBrug, FMomsFindes, FMomsVirktype, FMomsIs, FMomsSelskab, FMomsIsDeltager},
        {FDriftIBrug, FDriftFindes, FDriftVirktype, FDriftIs, FDriftSelskab, FDriftIsDeltager},
        {FLikvIBrug, FLikvFindes, FLikvVirktype, FLikvIs, FLikvSelskab, FLikvIsDeltager},
    };
    const TKilde *kilde = nullptr;
    // The test on kilde keeps the first match. The second loop has an effect only when no area is
    // in use: if tax merely exists and operating is in use, operating is chosen although tax
    // stands first.
    for (const TKilde &k : kilder)
        if (!kilde && k.IBrug)
            kilde = &k;
    for (const TKilde &k : kilder)
        if (!kilde && k.Findes)
            kilde = &k;
    if (!kilde)
        return;
    FStamdataVirkTypeText = VirkTypeText(kilde->Virktype);
    // I/S goes before company: an area with Is set and Selskab 1 reads "I/S". Without Is, Selskab
    // 1 reads "Selskab" and any other code, 0 included, reads "Enkeltmandsvirksomhed".
    if (kilde->Is)
        FStamdataTypeText = QStringLiteral("I/S");
    else if (kilde->Selskab == 1)
        FStamdataTypeText = SelskabText(kilde->Selskab);
    else
        FStamdataTypeText = QStringLiteral("Enkeltmandsvirksomhed");
    FStamdataIseltager = kilde->IsDeltager;
}

namespace {

// The compared settings of one area, in a form that compares as a whole.
struct TIndstillinger
{
    // Flags are stored as 0 or 1 beside the codes, so one vector comparison covers a whole area.
    std::vector<int> Moms, Skat, Drift, Likv;
};

// Both objects are listed by this one function, so equal positions hold the same setting. A
// setting added here counts at once in both SameSettings and MarkAffected.
TIndstillinger Indstillinger(const TOpgavevalgStateCO &O)
{
    return {
        {O.momsIBrug(), O.momsPrincip(), O.momsSted(), O.momsKortperiodisk(), O.momsSelskab(), O.momsVirktype()},
        {O.skatBeskatningsform(), O.skatIBrug(), O.skatIs(), O.skatIsDeltager(), O.skatKontrolts(),
            O.skatKortPeriodisk(), O.skatstatistik(), O.skatVirktype(), O.skatSelskab()},
        {O.driftAnalyser(), O.driftFoeiStatistik(), O.driftIBrug(), O.driftIs(), O.driftIsDeltager(),
            O.driftKortPeriodisk(), O.driftPGren(), O.driftProdOmfang(), O.driftSammenligningstal(), O.driftStatistik(),
            O.driftsted(), O.driftVirktype(), O.driftSelskab(), O.driftAlmKontrolNiv()},
        {O.likvBudgetkontrol(), O.likvBudgetOverfoert(), O.likvIBrug(), O.likvOpfoelgning(), O.likvOpgoerelse(),
            O.likvSelskab(), O.likvKortperiodisk(), O.likvVirktype()},
    };
}

// One master-data setting: whether Self's differs from Other's, and its copy through the setter.
struct TStamdataFelt
{
    // Both functions hold plain pointers to the two objects and may be called only while those
    // live; TakeOverStamdata uses them up within its own call.
    std::function<bool()> Forskellig;
    std::function<void()> Kopier;
};

// V is deduced from getter and setter alike, so a pair whose types differ, such as a bool getter
// with an int setter, does not compile.
template<class V>
TStamdataFelt Felt(TOpgavevalgStateCO *Self, const TOpgavevalgStateCO *Other, V (TOpgavevalgStateCO::*Getter)() const,
    void (TOpgavevalgStateCO::*Setter)(V))
{
    return {[=] { return (Self->*Getter)() != (Other->*Getter)(); }, [=] { (Self->*Setter)((Other->*Getter)()); }};
}

// Marks the area affected when any of its settings differs, then copies them in order.
void OvertagSpecifikation(
    TOpgavevalgStateCO *Self, void (TOpgavevalgStateCO::*SetBeroert)(bool), std::initializer_list<TStamdataFelt> Felter)
{
    // The comparison has to finish before the first copy, since a copied field no longer differs.
    // The flag is written also when nothing differs, which removes an earlier mark.
    bool forskellig = false;
    for (const TStamdataFelt &felt : Felter)
        forskellig = forskellig || felt.Forskellig();
    (Self->*SetBeroert)(forskellig);
    for (const TStamdataFelt &felt : Felter)
        felt.Kopier();
}

} // namespace

bool TOpgavevalgStateCO::SameSettings(const TObject *Other) const
{
    // Null or an object of another class counts as different.
    const auto *other = dynamic_cast<const TOpgavevalg *>(Other);
    if (!other)
        return false;
    const TIndstillinger egne = Indstillinger(*this);
    const TIndstillinger andre = Indstillinger(*other);
    return egne.Moms == andre.Moms && egne.Skat == andre.Skat && egne.Drift == andre.Drift && egne.Likv == andre.Likv;
}

void TOpgavevalgStateCO::MarkAffected(const TObject *Other)
{
    // Without a task choice to compare with, the affected flags keep their values.
    const auto *other = dynamic_cast<const TOpgavevalg *>(Other);
    if (!other)
        return;
    const TIndstillinger egne = Indstillinger(*this);
    const TIndstillinger andre = Indstillinger(*other);
    // With VAT lists {1, 2, 0, 0, 0, 1} and {1, 3, 0, 0, 0, 1} only momsPrincip differs, so VAT is
    // marked; an area whose lists are equal has its mark cleared. The affected flags are not in
    // the lists, so setting them cannot influence the result.
    SetmomsBeroert(egne.Moms != andre.Moms);
    SetskatBeroert(egne.Skat != andre.Skat);
    SetdriftBeroert(egne.Drift != andre.Drift);
    SetlikvBeroert(egne.Likv != andre.Likv);
}

void TOpgavevalgStateCO::TakeOverStamdata(const IOpgavevalg *Valg)
{
    // Checked at runtime; null or another implementation of the interface changes nothing.
    const auto *Other = dynamic_cast<const TOpgavevalgStateCO *>(Valg);
    if (!Other)
        return;
    using T = TOpgavevalg;
    // Binds the two objects, so that each entry below names only a getter and its setter. These
    // must belong to the same property, as the compiler checks only their types.
    const auto felt = [this, Other](auto Getter, auto Setter) { return Felt(this, Other, Getter, Setter); };
    // An area not in use in Other is skipped whole: its settings and its affected flag stay as
    // they were. The in-use flag itself is not taken over.
    if (Other->momsIBrug())
        OvertagSpecifikation(this, &T::SetmomsBeroert,
            {felt(&T::momsPrincip, &T::SetmomsPrincip), felt(&T::momsSted, &T::SetmomsSted),
                felt(&T::momsVirktype, &T::SetmomsVirktype), felt(&T::momsIs, &T::SetmomsIs),
                felt(&T::momsSelskab, &T::SetmomsSelskab), felt(&T::momsIsDeltager, &T::SetmomsIsDeltager),
                felt(&T::momsKortperiodisk, &T::SetmomsKortperiodisk)});
    if (Other->skatIBrug())
        OvertagSpecifikation(this, &T::SetskatBeroert,
            {felt(&T::skatVirktype, &T::SetskatVirktype), felt(&T::skatKontrolts, &T::SetskatKontrolts),
                felt(&T::skatstatistik, &T::Setskatstatistik), felt(&T::skatIs, &T::SetskatIs),
                felt(&T::skatIsDeltager, &T::SetskatIsDeltager), felt(&T::skatSelskab, &T::SetskatSelskab),
                felt(&T::skatBeskatningsform, &T::SetskatBeskatningsform)});
    // If only driftVirktype differs, 1 here and 2 in Other, the area is marked and the code
    // becomes 2. A second call with the same Other finds no difference and clears the mark, so the
    // flag describes the latest call only.
    if (Other->driftIBrug())
        OvertagSpecifikation(this, &T::SetdriftBeroert,
            {felt(&T::driftVirktype, &T::SetdriftVirktype), felt(&T::driftProdOmfang, &T::SetdriftProdOmfang),
                felt(&T::driftAnalyser, &T::SetdriftAnalyser), felt(&T::driftStatistik, &T::SetdriftStatistik),
                felt(&T::driftFoeiStatistik, &T::SetdriftFoeiStatistik), felt(&T::driftIs, &T::SetdriftIs),
                felt(&T::driftIsDeltager, &T::SetdriftIsDeltager),
                felt(&T::driftSammenligningstal, &T::SetdriftSammenligningstal), felt(&T::driftsted, &T::Setdriftsted),
                felt(&T::driftAlmKontrolNiv, &T::SetdriftAlmKontrolNiv), felt(&T::driftSelskab, &T::SetdriftSelskab),
                felt(&T::driftPGren, &T::SetdriftPGren)});
    // The derived master-data values are not recomputed after the copying; they follow the new
    // settings once UpdateStamdata runs.
    if (Other->likvIBrug())
        OvertagSpecifikation(this, &T::SetlikvBeroert,
            {felt(&T::likvBudgetOverfoert, &T::SetlikvBudgetOverfoert),
                felt(&T::likvOpfoelgning, &T::SetlikvOpfoelgning),
                felt(&T::likvBudgetkontrol, &T::SetlikvBudgetkontrol), felt(&T::likvOpgoerelse, &T::SetlikvOpgoerelse),
                felt(&T::likvIs, &T::SetlikvIs), felt(&T::likvVirktype, &T::SetlikvVirktype),
                felt(&T::likvSelskab, &T::SetlikvSelskab), felt(&T::likvIsDeltager, &T::SetlikvIsDeltager),
                felt(&T::likvKortperiodisk, &T::SetlikvKortperiodisk)});
}

void TOpgavevalgStateCO::Assign(TObject *Source)
{
    ClientMemberCopy::Assign(*this, Source, &TOpgavevalgStateCO::AssignMembers);
}

// The area fields are in place at this point, as UpdateStamdata requires.
void TOpgavevalgStateCO::AfterLoad()
{
    UpdateStamdata();
}
