#include "modules/hovedmodul/forms/stamdata/frameKontor_Aftaler.h"

#include <QGroupBox>
#include <QLabel>

#include "controls/Q27Layout.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVObjectController.h"
#include "modules/hovedmodul/businessclasses/StamdataKontorAftalerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/hovedmodul/forms/stamdata/StamdataSide.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/forms/supplerende/SupplerendeOplysningHentGemController.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningStateCO.h"

using namespace Q27Layout;

namespace { } // namespace

TfmKontor_Aftaler::TfmKontor_Aftaler(QWidget *Parent)
    : TframeQ27(Parent)
{
    setObjectName(QStringLiteral("fmKontor_Aftaler"));
    setProperty("HelpContext", HelpContext);

    pocKontorAftaler = StamdataSide::OpretController(
        this, "pocKontorAftaler", QStringLiteral("TStamdataKontorAftalerStateCO"), esKontorAftaler, "esKontorAftaler");

    Build(this,
        Column({
            Group(Q27_CONTROL(gbRegnskabskontor), QStringLiteral("Regnskabskontor"),
                Grid({
                    {Field(QStringLiteral("Hold nummer:"),
                        StamdataSide::Tekst(Q27_CONTROL(edHoldNr).Bind("holdNr"), 2, 30)
                            .With(StamdataSide::Deaktiver))},
                    {Field(QStringLiteral("Kode for forsendelsesadresse:"),
                        Q27_CONTROL(edKodeForsendelsesAdresse)
                            .Bind("kodeForsendelsesAdresse")
                            .MinimumWidth(30)
                            .With([](TQ27ObjectNumEdit *E) {
                                E->SetKOVCifre(2);
                                E->SetMaxLength(2);
                            }))},
                    {Field(QString::fromUtf8("Økonomikonsulent - skat:"),
                         StamdataSide::Tekst(
                             Q27_CONTROL(edOkonomiKonsulentSkat).Bind("okonomiKonsulentSkat"), 25, 170)),
                        StamdataSide::Tekst(
                            Q27_CONTROL(edEmailOkonomiKonsulentSkat).Bind("emailOkonomiKonsulentSkat"), 60, 250)},
                    {Field(QString::fromUtf8("Økonomikonsulent - drift:"),
                         StamdataSide::Tekst(
                             Q27_CONTROL(edOkonomiKonsulentDrift).Bind("okonomiKonsulentDrift"), 25, 170)),
                        StamdataSide::Tekst(
                            Q27_CONTROL(edEmailOkonomiKonsulentDrift).Bind("emailOkonomiKonsulentDrift"), 60, 250)},
                    {Field(QStringLiteral("Regnskabsassistent:"),
                         StamdataSide::Tekst(Q27_CONTROL(edRegnskabsAssistent).Bind("regnskabsAssistent"), 25, 170)),
                        StamdataSide::Tekst(
                            Q27_CONTROL(edEmailRegnskabsAssistent).Bind("emailRegnskabsAssistent"), 60, 250)},
                })),
            Group(Q27_CONTROL(gbAndreAftaler), QStringLiteral("Andre aftaler"),
                Column({
                    Q27_CONTROL(lbTilladelse)
                        .Caption(QStringLiteral("Tilladelse til elektronisk afsendelse af udskrifter vedr.:")),
                    Form({
                        Field(QString::fromUtf8("- momsopgørelse:"),
                            StamdataSide::Tekst(Q27_CONTROL(edTilladMomsOpgoerelse).Bind("tilladMomsOpgoerelse"), 1, 30)
                                .With(StamdataSide::Deaktiver)),
                        Field(QStringLiteral("- skatteregnskab:"),
                            StamdataSide::Tekst(Q27_CONTROL(edTilladSkatteRegnskab).Bind("tilladSkatteRegnskab"), 1, 30)
                                .With(StamdataSide::Deaktiver)),
                        Field(QStringLiteral("- driftsregnskab"),
                            StamdataSide::Tekst(Q27_CONTROL(edTilladDriftsRegnskab).Bind("tilladDriftsRegnskab"), 1, 30)
                                .With(StamdataSide::Deaktiver)),
                        Field(QStringLiteral("- budgetkontrol"),
                            StamdataSide::Tekst(Q27_CONTROL(edTilladBudgetKontrol).Bind("tilladBudgetKontrol"), 1, 30)
                                .With(StamdataSide::Deaktiver)),
                        Field(QStringLiteral("Statusseddel indsendes af landmand via WEB:"),
                            Q27_CONTROL(edStatusseddelViaWeb).MinimumWidth(40).With([](TQ27Edit *E) {
                                E->SetMaxLength(3);
                            })),
                    }),
                })),
            Stretch(),
        }),
        pocKontorAftaler);

    edStatusseddelViaWeb->SetOnExit([this](QObject *) {
        if (FStatusseddel && edStatusseddelViaWeb->isEnabled())
            TSupplerendeOplysningHentGemController::GemFastOplysning(FStatusseddel, edStatusseddelViaWeb, FFejlpanel);
    });
}

TfmKontor_Aftaler::~TfmKontor_Aftaler()
{
    pocKontorAftaler->SetObject(nullptr);
    if (FStatusseddel)
        TKOVForretningsKlasse::Free(FStatusseddel);
}

void TfmKontor_Aftaler::Initialiser(TfmErrorPanel *Panel)
{
    FFejlpanel = Panel;
}

TStamdataKontorAftalerStateCO *TfmKontor_Aftaler::KontorAftaler() const
{
    return dynamic_cast<TStamdataKontorAftalerStateCO *>(pocKontorAftaler->CurrentObject());
}

void TfmKontor_Aftaler::Indlaes()
{
    TSystemKlasse *system = SystemKlasse();
    const int kreds = system->aktuelKredsnr();
    const int systemNummer = system->aktueltMedlemSystemNummer();
    TStamdataKontorAftalerStateCO *aftaler = nullptr;
    if (!StamdataSide::Kald(FFejlpanel,
            [&] { aftaler = system->stamoplysningerFacade()->hentStamdataKontorAftaler(kreds, systemNummer); }))
        return;
    StamdataSide::Bind(pocKontorAftaler, aftaler);
    if (FStatusseddel)
        TKOVForretningsKlasse::Free(FStatusseddel);
    FStatusseddel = TSupplerendeOplysningHentGemController::HentFastOplysning(RefStatusseddel, edStatusseddelViaWeb);
    SaetTilstand();
}

bool TfmKontor_Aftaler::Gem()
{
    TStamdataKontorAftalerStateCO *aftaler = KontorAftaler();
    if (!aftaler || !esKontorAftaler->HasChanges())
        return true;
    TSystemKlasse *system = SystemKlasse();
    const int kreds = system->aktuelKredsnr();
    const int systemNummer = system->aktueltMedlemSystemNummer();
    if (!StamdataSide::Kald(FFejlpanel,
            [&] { system->stamoplysningerFacade()->saveStamdataKontorAftaler(kreds, aftaler, systemNummer); }))
        return false;
    pocKontorAftaler->PerformFieldAction(KOVFieldAction::Show);
    esKontorAftaler->Commit();
    return true;
}

void TfmKontor_Aftaler::SaetTilstand()
{
    const bool ret = HarOpdateringsAdgang(QLatin1Char('E'), false);
    for (QWidget *felt : std::initializer_list<QWidget *>{
             edOkonomiKonsulentSkat, edOkonomiKonsulentDrift, edRegnskabsAssistent, edKodeForsendelsesAdresse})
        felt->setEnabled(ret);
    edStatusseddelViaWeb->setEnabled(ret && FStatusseddel);
}
