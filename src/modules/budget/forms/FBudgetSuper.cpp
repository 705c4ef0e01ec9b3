#include "modules/budget/forms/FBudgetSuper.h"

#include <memory>

#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/main/SystemKlasse.h"

namespace {

const QString kBudgetDubletOverskrift = QString::fromUtf8("Konti findes i andre sammendrag i træet:");
const QString kBudgetLinieskift = QStringLiteral("\r\n");

} // namespace

// TfrmBudgetSuper -------------------------------------------------------------------------------------------

TfrmBudgetSuper::TfrmBudgetSuper(QWidget *Owner, Qt::WindowFlags Flags)
    : TfrmQ27(Owner, Flags)
{
    setWindowTitle(QStringLiteral("frmBudgetSuper"));
}

TfrmBudgetSuper::~TfrmBudgetSuper() = default;

int TfrmBudgetSuper::GetBalanceKontoType(int KontoGrund)
{
    if (KontoGrund == 0)
        return 0;
    // The asset-register accounts: 9600 to 9950 in steps of 50.
    if (KontoGrund >= 9600 && KontoGrund <= 9950 && KontoGrund % 50 == 0)
        return 2;
    return 1;
}

QChar TfrmBudgetSuper::GetKodeVirkPrivatTegn(QChar KodeVirkprivat)
{
    return KodeVirkprivat == QLatin1Char('2') ? QLatin1Char('P') : QChar();
}

void TfrmBudgetSuper::TilfoejKontoNrOgTekst(TKOVObjectList *Liste, int KontoGrund, int KontoSpec, const QString &Tekst)
{
    if (!Liste)
        return;
    for (int i = 0; i < Liste->Count(); ++i) {
        const auto *konto = dynamic_cast<const TBudgetKontoNrOgTekst *>(Liste->Objects(i));
        if (konto && konto->kontoGrund() == KontoGrund && konto->kontoSpec() == KontoSpec)
            return;
    }
    TBudgetKontoNrOgTekst *ny = CreateNew<TBudgetKontoNrOgTekst>();
    ny->SetkontoGrund(KontoGrund);
    ny->SetkontoSpec(KontoSpec);
    ny->SetkontoTekst(Tekst);
    Liste->Add(ny);
}

QString TfrmBudgetSuper::DubletKontiTekst(TKOVObjectList *Liste)
{
    QString tekst = kBudgetLinieskift;
    if (!Liste || Liste->Count() == 0)
        return tekst;
    tekst += kBudgetLinieskift + kBudgetDubletOverskrift;
    Liste->ClearSortProperties();
    Liste->AddSortProperty(QStringLiteral("kontoGrund"), false);
    Liste->AddSortProperty(QStringLiteral("kontoSpec"), false);
    Liste->Sort();
    Liste->ClearSortProperties();
    for (int i = 0; i < Liste->Count(); ++i) {
        const auto *konto = dynamic_cast<const TBudgetKontoNrOgTekst *>(Liste->Objects(i));
        if (!konto)
            continue;
        const QString under = konto->kontoSpec() >= 0 && konto->kontoSpec() < 10
            ? QLatin1Char('0') + QString::number(konto->kontoSpec())
            : QString::number(konto->kontoSpec());
        tekst += kBudgetLinieskift + QString::number(konto->kontoGrund()) + QLatin1Char(' ') + under + QLatin1Char(' ')
            + konto->kontoTekst();
    }
    return tekst;
}

bool TfrmBudgetSuper::AdvarselMedParametre(int Kode, const QStringList &Parametre)
{
    const std::unique_ptr<TKOVError> spoergsmaal(TKOVError::CreateFmt(QString(), Kode, QString(), Parametre));
    spoergsmaal->SetStyle(TKOVError::QuestionStyle);
    spoergsmaal->SetTitle(QStringLiteral("Advarsel"));
    TSystemKlasse *system = SystemKlasse();
    return system && system->ShowError(spoergsmaal.get(), nullptr) == 6;
}

TfrmBudgetSuper *TfrmBudgetSuper::EjerAf(const QObject *Frame)
{
    for (QObject *o = Frame ? Frame->parent() : nullptr; o; o = o->parent()) {
        if (auto *ejer = qobject_cast<TfrmBudgetSuper *>(o))
            return ejer;
    }
    return nullptr;
}

// TBudgetKontoNrOgTekst -------------------------------------------------------------------------------------

KOV_BEGIN_CLASS(TBudgetKontoNrOgTekst, TKOVForretningsKlasse)
    .Property("kontoGrund", &TBudgetKontoNrOgTekst::kontoGrund, &TBudgetKontoNrOgTekst::SetkontoGrund)
    .Property("kontoSpec", &TBudgetKontoNrOgTekst::kontoSpec, &TBudgetKontoNrOgTekst::SetkontoSpec)
    .Property("kontoTekst", &TBudgetKontoNrOgTekst::kontoTekst, &TBudgetKontoNrOgTekst::SetkontoTekst);
KOV_END_CLASS

TBudgetKontoNrOgTekst::TBudgetKontoNrOgTekst() = default;

TBudgetKontoNrOgTekst::~TBudgetKontoNrOgTekst() = default;

void TBudgetKontoNrOgTekst::Assign(TObject *Source)
{
    inherited::Assign(Source);
    auto *kilde = dynamic_cast<TBudgetKontoNrOgTekst *>(Source);
    if (!kilde || kilde == this)
        return;
    SetkontoGrund(kilde->kontoGrund());
    SetkontoSpec(kilde->kontoSpec());
    SetkontoTekst(kilde->kontoTekst());
}

void RegistrerBudgetKontoNrOgTekst()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    RegisterClass(TBudgetKontoNrOgTekst::StaticClass());
}
