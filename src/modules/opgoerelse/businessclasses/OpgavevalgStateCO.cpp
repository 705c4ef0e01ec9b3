#include "modules/opgoerelse/businessclasses/OpgavevalgStateCO.h"

#include <functional>
#include <initializer_list>
#include <vector>

#include <QScopeGuard>

#include "interfaces/opgoerelse/dk_kov_q27_opgoerelse_i.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"

using TOpgavevalg = TOpgavevalgStateCO;

KOV_BEGIN_CLASS(TOpgavevalgStateCO, TQ27CorbaObject)
    .Property("systemNummer", &TOpgavevalg::systemNummer, &TOpgavevalg::SetsystemNummer)
    .Property("opgave", &TOpgavevalg::opgave, &TOpgavevalg::Setopgave)
    .Property("visning", &TOpgavevalg::visning, &TOpgavevalg::Setvisning)
    .Property("datoSidsteAfstemning", &TOpgavevalg::datoSidsteAfstemning, &TOpgavevalg::SetdatoSidsteAfstemning)
    .Property("opgoerelseFradato", &TOpgavevalg::opgoerelseFradato, &TOpgavevalg::SetopgoerelseFradato)
    .Property("opgoerelseTildato", &TOpgavevalg::opgoerelseTildato, &TOpgavevalg::SetopgoerelseTildato)
    .Property(
        "opgoerelseSidsteFradato", &TOpgavevalg::opgoerelseSidsteFradato, &TOpgavevalg::SetopgoerelseSidsteFradato)
    .Property(
        "opgoerelseSidsteTildato", &TOpgavevalg::opgoerelseSidsteTildato, &TOpgavevalg::SetopgoerelseSidsteTildato)
    .Property("primoFradato", &TOpgavevalg::primoFradato, &TOpgavevalg::SetprimoFradato)
    .Property("primoTildato", &TOpgavevalg::primoTildato, &TOpgavevalg::SetprimoTildato)
    .Property("primoSidsteFradato", &TOpgavevalg::primoSidsteFradato, &TOpgavevalg::SetprimoSidsteFradato)
    .Property("primoSidsteTildato", &TOpgavevalg::primoSidsteTildato, &TOpgavevalg::SetprimoSidsteTildato)
    .Property("sidsteAarsTalRettet", &TOpgavevalg::sidsteAarsTalRettet, &TOpgavevalg::SetsidsteAarsTalRettet)
    .Property("momsNy", &TOpgavevalg::momsNy, &TOpgavevalg::SetmomsNy)
    .Property("momsBeroert", &TOpgavevalg::momsBeroert, &TOpgavevalg::SetmomsBeroert)
    .Property("momsIBrug", &TOpgavevalg::momsIBrug, &TOpgavevalg::SetmomsIBrug)
    .Property("momsLandmandsOpgave", &TOpgavevalg::momsLandmandsOpgave, &TOpgavevalg::SetmomsLandmandsOpgave)
    .Property("momsFindes", &TOpgavevalg::momsFindes, &TOpgavevalg::SetmomsFindes)
    .Property("momsSted", &TOpgavevalg::momsSted, &TOpgavevalg::SetmomsSted)
    .Property("momsPrincip", &TOpgavevalg::momsPrincip, &TOpgavevalg::SetmomsPrincip)
    .Property("momsIs", &TOpgavevalg::momsIs, &TOpgavevalg::SetmomsIs)
    .Property("momsIsDeltager", &TOpgavevalg::momsIsDeltager, &TOpgavevalg::SetmomsIsDeltager)
    .Property("momsSelskab", &TOpgavevalg::momsSelskab, &TOpgavevalg::SetmomsSelskab)
    .Property("momsKortperiodisk", &TOpgavevalg::momsKortperiodisk, &TOpgavevalg::SetmomsKortperiodisk)
    .Property("momsVirktype", &TOpgavevalg::momsVirktype, &TOpgavevalg::SetmomsVirktype)
    .Property("momsLynmoms", &TOpgavevalg::momsLynmoms, &TOpgavevalg::SetmomsLynmoms)
    .Property("skatNy", &TOpgavevalg::skatNy, &TOpgavevalg::SetskatNy)
    .Property("skatBeroert", &TOpgavevalg::skatBeroert, &TOpgavevalg::SetskatBeroert)
    .Property("skatIBrug", &TOpgavevalg::skatIBrug, &TOpgavevalg::SetskatIBrug)
    .Property("skatLandmandsOpgave", &TOpgavevalg::skatLandmandsOpgave, &TOpgavevalg::SetskatLandmandsOpgave)
    .Property("skatFindes", &TOpgavevalg::skatFindes, &TOpgavevalg::SetskatFindes)
    .Property("skatKortPeriodisk", &TOpgavevalg::skatKortPeriodisk, &TOpgavevalg::SetskatKortPeriodisk)
    .Property("skatBeskatningsform", &TOpgavevalg::skatBeskatningsform, &TOpgavevalg::SetskatBeskatningsform)
    .Property("skatVirktype", &TOpgavevalg::skatVirktype, &TOpgavevalg::SetskatVirktype)
    .Property("skatKontrolts", &TOpgavevalg::skatKontrolts, &TOpgavevalg::SetskatKontrolts)
    .Property("skatstatistik", &TOpgavevalg::skatstatistik, &TOpgavevalg::Setskatstatistik)
    .Property("skatIs", &TOpgavevalg::skatIs, &TOpgavevalg::SetskatIs)
    .Property("skatIsDeltager", &TOpgavevalg::skatIsDeltager, &TOpgavevalg::SetskatIsDeltager)
    .Property("skatSelskab", &TOpgavevalg::skatSelskab, &TOpgavevalg::SetskatSelskab)
    .Property("driftNy", &TOpgavevalg::driftNy, &TOpgavevalg::SetdriftNy)
    .Property("driftBeroert", &TOpgavevalg::driftBeroert, &TOpgavevalg::SetdriftBeroert)
    .Property("driftIBrug", &TOpgavevalg::driftIBrug, &TOpgavevalg::SetdriftIBrug)
    .Property("driftLandmandsOpgave", &TOpgavevalg::driftLandmandsOpgave, &TOpgavevalg::SetdriftLandmandsOpgave)
    .Property("driftFindes", &TOpgavevalg::driftFindes, &TOpgavevalg::SetdriftFindes)
    .Property("driftKortPeriodisk", &TOpgavevalg::driftKortPeriodisk, &TOpgavevalg::SetdriftKortPeriodisk)
    .Property("driftsted", &TOpgavevalg::driftsted, &TOpgavevalg::Setdriftsted)
    .Property("driftPGren", &TOpgavevalg::driftPGren, &TOpgavevalg::SetdriftPGren)
    .Property("driftVirktype", &TOpgavevalg::driftVirktype, &TOpgavevalg::SetdriftVirktype)
    .Property("driftProdOmfang", &TOpgavevalg::driftProdOmfang, &TOpgavevalg::SetdriftProdOmfang)
    .Property("driftAnalyser", &TOpgavevalg::driftAnalyser, &TOpgavevalg::SetdriftAnalyser)
    .Property("driftStatistik", &TOpgavevalg::driftStatistik, &TOpgavevalg::SetdriftStatistik)
    .Property("driftFoeiStatistik", &TOpgavevalg::driftFoeiStatistik, &TOpgavevalg::SetdriftFoeiStatistik)
    .Property("driftIs", &TOpgavevalg::driftIs, &TOpgavevalg::SetdriftIs)
    .Property("driftIsDeltager", &TOpgavevalg::driftIsDeltager, &TOpgavevalg::SetdriftIsDeltager)
    .Property("driftSammenligningstal", &TOpgavevalg::driftSammenligningstal, &TOpgavevalg::SetdriftSammenligningstal)
    .Property("driftAlmKontrolNiv", &TOpgavevalg::driftAlmKontrolNiv, &TOpgavevalg::SetdriftAlmKontrolNiv)
    .Property("driftSelskab", &TOpgavevalg::driftSelskab, &TOpgavevalg::SetdriftSelskab)
    .Property("driftopgaveID", &TOpgavevalg::driftopgaveID, &TOpgavevalg::SetdriftopgaveID)
    .Property("likvNy", &TOpgavevalg::likvNy, &TOpgavevalg::SetlikvNy)
    .Property("likvBeroert", &TOpgavevalg::likvBeroert, &TOpgavevalg::SetlikvBeroert)
    .Property("likvIBrug", &TOpgavevalg::likvIBrug, &TOpgavevalg::SetlikvIBrug)
    .Property("likvLandmandsOpgave", &TOpgavevalg::likvLandmandsOpgave, &TOpgavevalg::SetlikvLandmandsOpgave)
    .Property("likvFindes", &TOpgavevalg::likvFindes, &TOpgavevalg::SetlikvFindes)
    .Property("likvBudgetkontrol", &TOpgavevalg::likvBudgetkontrol, &TOpgavevalg::SetlikvBudgetkontrol)
    .Property("likvOpgoerelse", &TOpgavevalg::likvOpgoerelse, &TOpgavevalg::SetlikvOpgoerelse)
    .Property("likvBudgetOverfoert", &TOpgavevalg::likvBudgetOverfoert, &TOpgavevalg::SetlikvBudgetOverfoert)
    .Property("likvOpfoelgning", &TOpgavevalg::likvOpfoelgning, &TOpgavevalg::SetlikvOpfoelgning)
    .Property("likvIs", &TOpgavevalg::likvIs, &TOpgavevalg::SetlikvIs)
    .Property("likvIsDeltager", &TOpgavevalg::likvIsDeltager, &TOpgavevalg::SetlikvIsDeltager)
    .Property("likvVirktype", &TOpgavevalg::likvVirktype, &TOpgavevalg::SetlikvVirktype)
    .Property("likvSelskab", &TOpgavevalg::likvSelskab, &TOpgavevalg::SetlikvSelskab)
    .Property("likvKortperiodisk", &TOpgavevalg::likvKortperiodisk, &TOpgavevalg::SetlikvKortperiodisk)
    .Property("genOpgoerelsestype", &TOpgavevalg::genOpgoerelsestype, &TOpgavevalg::SetgenOpgoerelsestype)
    .Property("genOpgoerelsesOmraadeFindes", &TOpgavevalg::genOpgoerelsesOmraadeFindes,
        &TOpgavevalg::SetgenOpgoerelsesOmraadeFindes)
    .Property("bMomsOpgoerelsesOmfang", &TOpgavevalg::bMomsOpgoerelsesOmfang, &TOpgavevalg::SetbMomsOpgoerelsesOmfang)
    .Property("bSkatOpgoerelsesOmfang", &TOpgavevalg::bSkatOpgoerelsesOmfang, &TOpgavevalg::SetbSkatOpgoerelsesOmfang)
    .Property(
        "bDriftOpgoerelsesOmfang", &TOpgavevalg::bDriftOpgoerelsesOmfang, &TOpgavevalg::SetbDriftOpgoerelsesOmfang)
    .Property("bLikvOpgoerelsesOmfang", &TOpgavevalg::bLikvOpgoerelsesOmfang, &TOpgavevalg::SetbLikvOpgoerelsesOmfang)
    .ReadOnly("bMomsPrincipText", &TOpgavevalg::bMomsPrincipText)
    .ReadOnly("bMomsVirkTypeText", &TOpgavevalg::bMomsVirkTypeText)
    .ReadOnly("bSkatVirkTypeText", &TOpgavevalg::bSkatVirkTypeText)
    .ReadOnly("bDriftVirkTypeText", &TOpgavevalg::bDriftVirkTypeText)
    .ReadOnly("bLikvVirkTypeText", &TOpgavevalg::bLikvVirkTypeText)
    .ReadOnly("bMomsSelskabText", &TOpgavevalg::bMomsSelskabText)
    .ReadOnly("bSkatSelskabText", &TOpgavevalg::bSkatSelskabText)
    .ReadOnly("bDriftSelskabText", &TOpgavevalg::bDriftSelskabText)
    .ReadOnly("bLikvSelskabText", &TOpgavevalg::bLikvSelskabText)
    .ReadOnly("bOpgoerelsesTypeText", &TOpgavevalg::bOpgoerelsesTypeText)
    .Property("stamdataTypeText", &TOpgavevalg::stamdataTypeText, &TOpgavevalg::SetstamdataTypeText)
    .Property("stamdataVirkTypeText", &TOpgavevalg::stamdataVirkTypeText, &TOpgavevalg::SetstamdataVirkTypeText)
    .Property("stamdataIseltager", &TOpgavevalg::stamdataIseltager, &TOpgavevalg::SetstamdataIseltager);
KOV_END_CLASS

TOpgavevalgStateCO::TOpgavevalgStateCO()
    : FDatoSidsteAfstemning(std::make_unique<TKOVDate>(this, QStringLiteral("datoSidsteAfstemning")))
    , FOpgoerelseFradato(std::make_unique<TKOVDate>(this, QStringLiteral("opgoerelseFradato")))
    , FOpgoerelseTildato(std::make_unique<TKOVDate>(this, QStringLiteral("opgoerelseTildato")))
    , FOpgoerelseSidsteFradato(std::make_unique<TKOVDate>(this, QStringLiteral("opgoerelseSidsteFradato")))
    , FOpgoerelseSidsteTildato(std::make_unique<TKOVDate>(this, QStringLiteral("opgoerelseSidsteTildato")))
    , FPrimoFradato(std::make_unique<TKOVDate>(this, QStringLiteral("primoFradato")))
    , FPrimoTildato(std::make_unique<TKOVDate>(this, QStringLiteral("primoTildato")))
    , FPrimoSidsteFradato(std::make_unique<TKOVDate>(this, QStringLiteral("primoSidsteFradato")))
    , FPrimoSidsteTildato(std::make_unique<TKOVDate>(this, QStringLiteral("primoSidsteTildato")))
{ }

TOpgavevalgStateCO::~TOpgavevalgStateCO() = default;

void TOpgavevalgStateCO::CreateNew()
{
    inherited::CreateNew();
    SetDefaults();
}

QString TOpgavevalgStateCO::VirkTypeText(int Virktype)
{
    switch (Virktype) {
    case 1:
        return QStringLiteral("Landbrug");
    case 2:
        return QStringLiteral("Forretning");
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
    const QChar type = genOpgoerelsestype();
    if (type == QLatin1Char('A'))
        return QStringLiteral("Der dannes primært skatteposteringer");
    if (type == QLatin1Char('B'))
        return QStringLiteral("Der dannes primært driftsmæssige posteringer");
    if (type == QLatin1Char('C'))
        return QStringLiteral("Der dannes primært fællesposteringer");
    return QString();
}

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
    const TKilde kilder[] = {
        {FSkatIBrug, FSkatFindes, FSkatVirktype, FSkatIs, FSkatSelskab, FSkatIsDeltager},
        {FMomsIBrug, FMomsFindes, FMomsVirktype, FMomsIs, FMomsSelskab, FMomsIsDeltager},
        {FDriftIBrug, FDriftFindes, FDriftVirktype, FDriftIs, FDriftSelskab, FDriftIsDeltager},
        {FLikvIBrug, FLikvFindes, FLikvVirktype, FLikvIs, FLikvSelskab, FLikvIsDeltager},
    };
    const TKilde *kilde = nullptr;
    for (const TKilde &k : kilder)
        if (!kilde && k.IBrug)
            kilde = &k;
    for (const TKilde &k : kilder)
        if (!kilde && k.Findes)
            kilde = &k;
    if (!kilde)
        return;
    FStamdataVirkTypeText = VirkTypeText(kilde->Virktype);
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
    std::vector<int> Moms, Skat, Drift, Likv;
};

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
    std::function<bool()> Forskellig;
    std::function<void()> Kopier;
};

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
    const auto *other = dynamic_cast<const TOpgavevalg *>(Other);
    if (!other)
        return false;
    const TIndstillinger egne = Indstillinger(*this);
    const TIndstillinger andre = Indstillinger(*other);
    return egne.Moms == andre.Moms && egne.Skat == andre.Skat && egne.Drift == andre.Drift && egne.Likv == andre.Likv;
}

void TOpgavevalgStateCO::MarkAffected(const TObject *Other)
{
    const auto *other = dynamic_cast<const TOpgavevalg *>(Other);
    if (!other)
        return;
    const TIndstillinger egne = Indstillinger(*this);
    const TIndstillinger andre = Indstillinger(*other);
    SetmomsBeroert(egne.Moms != andre.Moms);
    SetskatBeroert(egne.Skat != andre.Skat);
    SetdriftBeroert(egne.Drift != andre.Drift);
    SetlikvBeroert(egne.Likv != andre.Likv);
}

void TOpgavevalgStateCO::TakeOverStamdata(const TOpgavevalgStateCO *Other)
{
    if (!Other)
        return;
    using T = TOpgavevalg;
    const auto felt = [this, Other](auto Getter, auto Setter) { return Felt(this, Other, Getter, Setter); };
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
    if (Other->driftIBrug())
        OvertagSpecifikation(this, &T::SetdriftBeroert,
            {felt(&T::driftVirktype, &T::SetdriftVirktype), felt(&T::driftProdOmfang, &T::SetdriftProdOmfang),
                felt(&T::driftAnalyser, &T::SetdriftAnalyser), felt(&T::driftStatistik, &T::SetdriftStatistik),
                felt(&T::driftFoeiStatistik, &T::SetdriftFoeiStatistik), felt(&T::driftIs, &T::SetdriftIs),
                felt(&T::driftIsDeltager, &T::SetdriftIsDeltager),
                felt(&T::driftSammenligningstal, &T::SetdriftSammenligningstal), felt(&T::driftsted, &T::Setdriftsted),
                felt(&T::driftAlmKontrolNiv, &T::SetdriftAlmKontrolNiv), felt(&T::driftSelskab, &T::SetdriftSelskab),
                felt(&T::driftPGren, &T::SetdriftPGren)});
    if (Other->likvIBrug())
        OvertagSpecifikation(this, &T::SetlikvBeroert,
            {felt(&T::likvBudgetOverfoert, &T::SetlikvBudgetOverfoert),
                felt(&T::likvOpfoelgning, &T::SetlikvOpfoelgning),
                felt(&T::likvBudgetkontrol, &T::SetlikvBudgetkontrol), felt(&T::likvOpgoerelse, &T::SetlikvOpgoerelse),
                felt(&T::likvIs, &T::SetlikvIs), felt(&T::likvVirktype, &T::SetlikvVirktype),
                felt(&T::likvSelskab, &T::SetlikvSelskab), felt(&T::likvIsDeltager, &T::SetlikvIsDeltager),
                felt(&T::likvKortperiodisk, &T::SetlikvKortperiodisk)});
}

TKOVDate *TOpgavevalgStateCO::datoSidsteAfstemning() const
{
    return Loaded(QStringLiteral("datoSidsteAfstemning"), FDatoSidsteAfstemning).get();
}

void TOpgavevalgStateCO::SetdatoSidsteAfstemning(TKOVDate *Value)
{
    FDatoSidsteAfstemning->Assign(Value);
}

TKOVDate *TOpgavevalgStateCO::opgoerelseFradato() const
{
    return Loaded(QStringLiteral("opgoerelseFradato"), FOpgoerelseFradato).get();
}

void TOpgavevalgStateCO::SetopgoerelseFradato(TKOVDate *Value)
{
    FOpgoerelseFradato->Assign(Value);
}

TKOVDate *TOpgavevalgStateCO::opgoerelseTildato() const
{
    return Loaded(QStringLiteral("opgoerelseTildato"), FOpgoerelseTildato).get();
}

void TOpgavevalgStateCO::SetopgoerelseTildato(TKOVDate *Value)
{
    FOpgoerelseTildato->Assign(Value);
}

TKOVDate *TOpgavevalgStateCO::opgoerelseSidsteFradato() const
{
    return Loaded(QStringLiteral("opgoerelseSidsteFradato"), FOpgoerelseSidsteFradato).get();
}

void TOpgavevalgStateCO::SetopgoerelseSidsteFradato(TKOVDate *Value)
{
    FOpgoerelseSidsteFradato->Assign(Value);
}

TKOVDate *TOpgavevalgStateCO::opgoerelseSidsteTildato() const
{
    return Loaded(QStringLiteral("opgoerelseSidsteTildato"), FOpgoerelseSidsteTildato).get();
}

void TOpgavevalgStateCO::SetopgoerelseSidsteTildato(TKOVDate *Value)
{
    FOpgoerelseSidsteTildato->Assign(Value);
}

TKOVDate *TOpgavevalgStateCO::primoFradato() const
{
    return Loaded(QStringLiteral("primoFradato"), FPrimoFradato).get();
}

void TOpgavevalgStateCO::SetprimoFradato(TKOVDate *Value)
{
    FPrimoFradato->Assign(Value);
}

TKOVDate *TOpgavevalgStateCO::primoTildato() const
{
    return Loaded(QStringLiteral("primoTildato"), FPrimoTildato).get();
}

void TOpgavevalgStateCO::SetprimoTildato(TKOVDate *Value)
{
    FPrimoTildato->Assign(Value);
}

TKOVDate *TOpgavevalgStateCO::primoSidsteFradato() const
{
    return Loaded(QStringLiteral("primoSidsteFradato"), FPrimoSidsteFradato).get();
}

void TOpgavevalgStateCO::SetprimoSidsteFradato(TKOVDate *Value)
{
    FPrimoSidsteFradato->Assign(Value);
}

TKOVDate *TOpgavevalgStateCO::primoSidsteTildato() const
{
    return Loaded(QStringLiteral("primoSidsteTildato"), FPrimoSidsteTildato).get();
}

void TOpgavevalgStateCO::SetprimoSidsteTildato(TKOVDate *Value)
{
    FPrimoSidsteTildato->Assign(Value);
}

void TOpgavevalgStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TOpgavevalg *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    SetsystemNummer(source->systemNummer());
    Setopgave(source->opgave());
    Setvisning(source->visning());
    SetdatoSidsteAfstemning(source->datoSidsteAfstemning());
    SetopgoerelseFradato(source->opgoerelseFradato());
    SetopgoerelseTildato(source->opgoerelseTildato());
    SetopgoerelseSidsteFradato(source->opgoerelseSidsteFradato());
    SetopgoerelseSidsteTildato(source->opgoerelseSidsteTildato());
    SetprimoFradato(source->primoFradato());
    SetprimoTildato(source->primoTildato());
    SetprimoSidsteFradato(source->primoSidsteFradato());
    SetprimoSidsteTildato(source->primoSidsteTildato());
    SetsidsteAarsTalRettet(source->sidsteAarsTalRettet());
    SetmomsNy(source->momsNy());
    SetmomsBeroert(source->momsBeroert());
    SetmomsIBrug(source->momsIBrug());
    SetmomsLandmandsOpgave(source->momsLandmandsOpgave());
    SetmomsFindes(source->momsFindes());
    SetmomsSted(source->momsSted());
    SetmomsPrincip(source->momsPrincip());
    SetmomsIs(source->momsIs());
    SetmomsIsDeltager(source->momsIsDeltager());
    SetmomsSelskab(source->momsSelskab());
    SetmomsKortperiodisk(source->momsKortperiodisk());
    SetmomsVirktype(source->momsVirktype());
    SetmomsLynmoms(source->momsLynmoms());
    SetskatNy(source->skatNy());
    SetskatBeroert(source->skatBeroert());
    SetskatIBrug(source->skatIBrug());
    SetskatLandmandsOpgave(source->skatLandmandsOpgave());
    SetskatFindes(source->skatFindes());
    SetskatKortPeriodisk(source->skatKortPeriodisk());
    SetskatBeskatningsform(source->skatBeskatningsform());
    SetskatVirktype(source->skatVirktype());
    SetskatKontrolts(source->skatKontrolts());
    Setskatstatistik(source->skatstatistik());
    SetskatIs(source->skatIs());
    SetskatIsDeltager(source->skatIsDeltager());
    SetskatSelskab(source->skatSelskab());
    SetdriftNy(source->driftNy());
    SetdriftBeroert(source->driftBeroert());
    SetdriftIBrug(source->driftIBrug());
    SetdriftLandmandsOpgave(source->driftLandmandsOpgave());
    SetdriftFindes(source->driftFindes());
    SetdriftKortPeriodisk(source->driftKortPeriodisk());
    Setdriftsted(source->driftsted());
    SetdriftPGren(source->driftPGren());
    SetdriftVirktype(source->driftVirktype());
    SetdriftProdOmfang(source->driftProdOmfang());
    SetdriftAnalyser(source->driftAnalyser());
    SetdriftStatistik(source->driftStatistik());
    SetdriftFoeiStatistik(source->driftFoeiStatistik());
    SetdriftIs(source->driftIs());
    SetdriftIsDeltager(source->driftIsDeltager());
    SetdriftSammenligningstal(source->driftSammenligningstal());
    SetdriftAlmKontrolNiv(source->driftAlmKontrolNiv());
    SetdriftSelskab(source->driftSelskab());
    SetdriftopgaveID(source->driftopgaveID());
    SetlikvNy(source->likvNy());
    SetlikvBeroert(source->likvBeroert());
    SetlikvIBrug(source->likvIBrug());
    SetlikvLandmandsOpgave(source->likvLandmandsOpgave());
    SetlikvFindes(source->likvFindes());
    SetlikvBudgetkontrol(source->likvBudgetkontrol());
    SetlikvOpgoerelse(source->likvOpgoerelse());
    SetlikvBudgetOverfoert(source->likvBudgetOverfoert());
    SetlikvOpfoelgning(source->likvOpfoelgning());
    SetlikvIs(source->likvIs());
    SetlikvIsDeltager(source->likvIsDeltager());
    SetlikvVirktype(source->likvVirktype());
    SetlikvSelskab(source->likvSelskab());
    SetlikvKortperiodisk(source->likvKortperiodisk());
    SetgenOpgoerelsestype(source->genOpgoerelsestype());
    SetgenOpgoerelsesOmraadeFindes(source->genOpgoerelsesOmraadeFindes());
}

void TOpgavevalgStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<opgoerelse::TOpgavevalgState>();
        value->setId(ObjectID());
        value->setSystemNummer(FSystemNummer);
        value->setOpgave(FOpgave);
        value->setVisning(FVisning);
        value->setDatoSidsteAfstemning(FDatoSidsteAfstemning->AsInteger());
        value->setOpgoerelseFradato(FOpgoerelseFradato->AsInteger());
        value->setOpgoerelseTildato(FOpgoerelseTildato->AsInteger());
        value->setOpgoerelseSidsteFradato(FOpgoerelseSidsteFradato->AsInteger());
        value->setOpgoerelseSidsteTildato(FOpgoerelseSidsteTildato->AsInteger());
        value->setPrimoFradato(FPrimoFradato->AsInteger());
        value->setPrimoTildato(FPrimoTildato->AsInteger());
        value->setPrimoSidsteFradato(FPrimoSidsteFradato->AsInteger());
        value->setPrimoSidsteTildato(FPrimoSidsteTildato->AsInteger());
        value->setSidsteAarsTalRettet(FSidsteAarsTalRettet);
        value->setMomsNy(FMomsNy);
        value->setMomsBeroert(FMomsBeroert);
        value->setMomsIBrug(FMomsIBrug);
        value->setMomsLandmandsOpgave(FMomsLandmandsOpgave);
        value->setMomsFindes(FMomsFindes);
        value->setMomsSted(FMomsSted);
        value->setMomsprincip(FMomsPrincip);
        value->setMomsIs(FMomsIs);
        value->setMomsIsDeltager(FMomsIsDeltager);
        value->setMomsSelskab(FMomsSelskab);
        value->setMomsKortperiodisk(FMomsKortperiodisk);
        value->setMomsVirktype(FMomsVirktype);
        value->setMomsLynmoms(FMomsLynmoms);
        value->setSkatNy(FSkatNy);
        value->setSkatBeroert(FSkatBeroert);
        value->setSkatIBrug(FSkatIBrug);
        value->setSkatLandmandsOpgave(FSkatLandmandsOpgave);
        value->setSkatFindes(FSkatFindes);
        value->setSkatKortperiodisk(FSkatKortPeriodisk);
        value->setSkatBeskatningsform(FSkatBeskatningsform);
        value->setSkatVirktype(FSkatVirktype);
        value->setSkatKontrolts(FSkatKontrolts);
        value->setSkatstatistik(FSkatstatistik);
        value->setSkatIs(FSkatIs);
        value->setSkatIsDeltager(FSkatIsDeltager);
        value->setSkatSelskab(FSkatSelskab);
        value->setDriftNy(FDriftNy);
        value->setDriftBeroert(FDriftBeroert);
        value->setDriftIBrug(FDriftIBrug);
        value->setDriftLandmandsOpgave(FDriftLandmandsOpgave);
        value->setDriftFindes(FDriftFindes);
        value->setDriftKortperiodisk(FDriftKortPeriodisk);
        value->setDriftsted(FDriftsted);
        value->setDriftPGren(FDriftPGren);
        value->setDriftVirktype(FDriftVirktype);
        value->setDriftProdOmfang(FDriftProdOmfang);
        value->setDriftAnalyser(FDriftAnalyser);
        value->setDriftStatistik(FDriftStatistik);
        value->setDriftFoeiStatistik(FDriftFoeiStatistik);
        value->setDriftIs(FDriftIs);
        value->setDriftIsDeltager(FDriftIsDeltager);
        value->setDriftSammenligningstal(FDriftSammenligningstal);
        value->setDriftAlmKontrolNiv(FDriftAlmKontrolNiv);
        value->setDriftSelskab(FDriftSelskab);
        value->setDriftopgaveID(FDriftopgaveID);
        value->setLikvNy(FLikvNy);
        value->setLikvBeroert(FLikvBeroert);
        value->setLikvIBrug(FLikvIBrug);
        value->setLikvLandmandsOpgave(FLikvLandmandsOpgave);
        value->setLikvFindes(FLikvFindes);
        value->setLikvBudgetkontrol(FLikvBudgetkontrol);
        value->setLikvOpgoerelse(FLikvOpgoerelse);
        value->setLikvBudgetOverfoert(FLikvBudgetOverfoert);
        value->setLikvOpfoelgning(FLikvOpfoelgning);
        value->setLikvIs(FLikvIs);
        value->setLikvIsDeltager(FLikvIsDeltager);
        value->setLikvVirktype(FLikvVirktype);
        value->setLikvSelskab(FLikvSelskab);
        value->setLikvKortperiodisk(FLikvKortperiodisk);
        value->setGenOpgoerelsestype(FGenOpgoerelsestype);
        value->setGenOpgoerelsesOmraadeFindes(FGenOpgoerelsesOmraadeFindes);
        SetState(value);
        return;
    }
    const auto value = StateAs<opgoerelse::TOpgavevalgState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    {
        // The dates are loaded, not edited: their changes stay out of the edit log.
        const bool tracking = Tracking();
        SetTracking(false);
        auto restore = qScopeGuard([this, tracking] { SetTracking(tracking); });
        FDatoSidsteAfstemning->SetAsInteger(value->datoSidsteAfstemning());
        FOpgoerelseFradato->SetAsInteger(value->opgoerelseFradato());
        FOpgoerelseTildato->SetAsInteger(value->opgoerelseTildato());
        FOpgoerelseSidsteFradato->SetAsInteger(value->opgoerelseSidsteFradato());
        FOpgoerelseSidsteTildato->SetAsInteger(value->opgoerelseSidsteTildato());
        FPrimoFradato->SetAsInteger(value->primoFradato());
        FPrimoTildato->SetAsInteger(value->primoTildato());
        FPrimoSidsteFradato->SetAsInteger(value->primoSidsteFradato());
        FPrimoSidsteTildato->SetAsInteger(value->primoSidsteTildato());
    }
    FSystemNummer = value->systemNummer();
    FOpgave = value->opgave();
    FVisning = value->visning();
    FSidsteAarsTalRettet = value->sidsteAarsTalRettet();
    FMomsNy = value->momsNy();
    FMomsBeroert = value->momsBeroert();
    FMomsIBrug = value->momsIBrug();
    FMomsLandmandsOpgave = value->momsLandmandsOpgave();
    FMomsFindes = value->momsFindes();
    FMomsSted = value->momsSted();
    FMomsPrincip = value->momsprincip();
    FMomsIs = value->momsIs();
    FMomsIsDeltager = value->momsIsDeltager();
    FMomsSelskab = value->momsSelskab();
    FMomsKortperiodisk = value->momsKortperiodisk();
    FMomsVirktype = value->momsVirktype();
    FMomsLynmoms = value->momsLynmoms();
    FSkatNy = value->skatNy();
    FSkatBeroert = value->skatBeroert();
    FSkatIBrug = value->skatIBrug();
    FSkatLandmandsOpgave = value->skatLandmandsOpgave();
    FSkatFindes = value->skatFindes();
    FSkatKortPeriodisk = value->skatKortperiodisk();
    FSkatBeskatningsform = value->skatBeskatningsform();
    FSkatVirktype = value->skatVirktype();
    FSkatKontrolts = value->skatKontrolts();
    FSkatstatistik = value->skatstatistik();
    FSkatIs = value->skatIs();
    FSkatIsDeltager = value->skatIsDeltager();
    FSkatSelskab = value->skatSelskab();
    FDriftNy = value->driftNy();
    FDriftBeroert = value->driftBeroert();
    FDriftIBrug = value->driftIBrug();
    FDriftLandmandsOpgave = value->driftLandmandsOpgave();
    FDriftFindes = value->driftFindes();
    FDriftKortPeriodisk = value->driftKortperiodisk();
    FDriftsted = value->driftsted();
    FDriftPGren = value->driftPGren();
    FDriftVirktype = value->driftVirktype();
    FDriftProdOmfang = value->driftProdOmfang();
    FDriftAnalyser = value->driftAnalyser();
    FDriftStatistik = value->driftStatistik();
    FDriftFoeiStatistik = value->driftFoeiStatistik();
    FDriftIs = value->driftIs();
    FDriftIsDeltager = value->driftIsDeltager();
    FDriftSammenligningstal = value->driftSammenligningstal();
    FDriftAlmKontrolNiv = value->driftAlmKontrolNiv();
    FDriftSelskab = value->driftSelskab();
    FDriftopgaveID = value->driftopgaveID();
    FLikvNy = value->likvNy();
    FLikvBeroert = value->likvBeroert();
    FLikvIBrug = value->likvIBrug();
    FLikvLandmandsOpgave = value->likvLandmandsOpgave();
    FLikvFindes = value->likvFindes();
    FLikvBudgetkontrol = value->likvBudgetkontrol();
    FLikvOpgoerelse = value->likvOpgoerelse();
    FLikvBudgetOverfoert = value->likvBudgetOverfoert();
    FLikvOpfoelgning = value->likvOpfoelgning();
    FLikvIs = value->likvIs();
    FLikvIsDeltager = value->likvIsDeltager();
    FLikvVirktype = value->likvVirktype();
    FLikvSelskab = value->likvSelskab();
    FLikvKortperiodisk = value->likvKortperiodisk();
    FGenOpgoerelsestype = value->genOpgoerelsestype();
    FGenOpgoerelsesOmraadeFindes = value->genOpgoerelsesOmraadeFindes();
    UpdateStamdata();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<opgoerelse::TOpgavevalgState> TOpgavevalgStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<opgoerelse::TOpgavevalgState>();
    SetState(nullptr);
    return value;
}
