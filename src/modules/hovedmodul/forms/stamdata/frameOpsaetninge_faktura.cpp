#include "modules/hovedmodul/forms/stamdata/frameOpsaetninge_faktura.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include "controls/Q27Colors.h"
#include "controls/Q27Layout.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVObjectController.h"
#include "modules/hovedmodul/businessclasses/StamdataOpsaetninge_fakturaStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/hovedmodul/forms/stamdata/StamdataSide.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

template<class TKontrol>
TKontrol &Email(TKontrol &Kontrol)
{
    Kontrol.MinimumWidth(250).With([](TQ27ObjectEdit *E) { E->SetMaxLength(60); });
    return Kontrol;
}

} // namespace

TfmOpsaetninge_faktura::TfmOpsaetninge_faktura(QWidget *Parent)
    : TframeQ27(Parent)
{
    setObjectName(QStringLiteral("fmOpsaetninge_faktura"));
    setProperty("HelpContext", HelpContext);

    pocOpsaetninge_faktura = StamdataSide::OpretController(this, "pocOpsaetninge_faktura",
        QStringLiteral("TStamdataOpsaetninge_fakturaStateCO"), esOpsaetninge_faktura, "esOpsaetninge_faktura");

    Build(this,
        Column({
            Group(Q27_CONTROL(gbEmail), QStringLiteral("E-mail:"),
                Form({
                    Field(QStringLiteral("Til advisering:"), Email(Q27_CONTROL(edEmailAdresse1).Bind("emailAdresse1"))),
                    Field(Q27_CONTROL(lbEmailEkstern).Caption(QStringLiteral("Til ekstern system:")),
                        Email(Q27_CONTROL(edEmailEkstern).Bind("emailEkstern"))),
                })),
            Group(Q27_CONTROL(gbAndreOplysninger), QStringLiteral("Andre oplysninger:"),
                Form({
                    Field(Q27_CONTROL(lbStartDaKonto).Caption(QStringLiteral("Start kreditorkonto:")),
                        Q27_CONTROL(edStartDaKonto).Bind("startDaKontoTmp").MinimumWidth(70)),
                    Q27_CONTROL(cbAdvarselPaaFolvang)
                        .Caption(QStringLiteral("Advarsel på Folvang"))
                        .Bind("advarselPaaFolvang"),
                })),
            Group(Q27_CONTROL(gbOverfoeresTil), QString::fromUtf8("Godkendte fakturaer overføres til:"),
                Column({
                    Q27_CONTROL(rbQ27).Caption(QStringLiteral("Q27")),
                    Q27_CONTROL(rbQ27OgBetaling).Caption(QStringLiteral("Q27 og sendes til betaling")),
                    Q27_CONTROL(rbEksterntSystem).Caption(QStringLiteral("Ekstern system")),
                })),
            Group(Q27_CONTROL(gbPassivPelvar), QStringLiteral("Passiv Pelvar kunde"),
                Column({
                    Q27_CONTROL(cbPassivPelvar)
                        .Caption(QString::fromUtf8("Automatisk bogføring af e-faktura"))
                        .Bind("passivPelvar"),
                })),
            Stretch(),
        }),
        pocOpsaetninge_faktura);

    auto *knapper = new QButtonGroup(this);
    for (QRadioButton *knap : {rbQ27, rbQ27OgBetaling, rbEksterntSystem}) {
        knapper->addButton(knap);
        connect(knap, &QRadioButton::clicked, this, [this, knap] { OverfoerTilKlik(knap); });
    }
    SaetTilstand();
}

TfmOpsaetninge_faktura::~TfmOpsaetninge_faktura()
{
    pocOpsaetninge_faktura->SetObject(nullptr);
}

void TfmOpsaetninge_faktura::Initialiser(TfmErrorPanel *Panel)
{
    FFejlpanel = Panel;
}

TStamdataOpsaetninge_fakturaStateCO *TfmOpsaetninge_faktura::Opsaetning() const
{
    return dynamic_cast<TStamdataOpsaetninge_fakturaStateCO *>(pocOpsaetninge_faktura->CurrentObject());
}

int TfmOpsaetninge_faktura::ValgtOverfoerTil() const
{
    if (rbQ27OgBetaling->isChecked())
        return OverfoerQ27OgBetaling;
    if (rbEksterntSystem->isChecked())
        return OverfoerEksternt;
    return OverfoerQ27;
}

void TfmOpsaetninge_faktura::Indlaes()
{
    TSystemKlasse *system = SystemKlasse();
    const int systemNummer = system->aktueltMedlemSystemNummer();
    TStamdataOpsaetninge_fakturaStateCO *opsaetning = nullptr;
    if (!StamdataSide::Kald(FFejlpanel,
            [&] { opsaetning = system->stamoplysningerFacade()->hentStamdataOpsaetninge_faktura(systemNummer); }))
        return;
    StamdataSide::Bind(pocOpsaetninge_faktura, opsaetning);
    switch (Opsaetning()->overfoeresTil()) {
    case OverfoerQ27OgBetaling:
        rbQ27OgBetaling->setChecked(true);
        break;
    case OverfoerEksternt:
        rbEksterntSystem->setChecked(true);
        break;
    default:
        rbQ27->setChecked(true);
        break;
    }
    FAendret = false;
    SaetTilstand();
}

void TfmOpsaetninge_faktura::SaetTilstand()
{
    const bool ret = HarOpdateringsAdgang(QLatin1Char('E'), false);
    for (QWidget *felt : std::initializer_list<QWidget *>{
             edEmailAdresse1, edEmailEkstern, lbEmailEkstern, edStartDaKonto, lbStartDaKonto, rbQ27, rbEksterntSystem})
        felt->setEnabled(ret);
    rbQ27OgBetaling->setEnabled(false);
    SaetEksternEmail(ret && rbEksterntSystem->isChecked());
}

void TfmOpsaetninge_faktura::SaetEksternEmail(bool Aaben)
{
    lbEmailEkstern->setEnabled(Aaben);
    edEmailEkstern->setEnabled(Aaben);
    QPalette farve = edEmailEkstern->palette();
    farve.setColor(QPalette::Base, Aaben ? QColor(Qt::white) : kIkkeRedigerbar);
    edEmailEkstern->setPalette(farve);
}

void TfmOpsaetninge_faktura::OverfoerTilKlik(QRadioButton *Knap)
{
    if (Knap == rbEksterntSystem) {
        if (!HarOpdateringsAdgang(QLatin1Char('E'), false))
            return;
        FAendret = true;
        SaetEksternEmail(true);
        return;
    }
    FAendret = true;
    SaetEksternEmail(false);
}

bool TfmOpsaetninge_faktura::Gem()
{
    TStamdataOpsaetninge_fakturaStateCO *opsaetning = Opsaetning();
    if (!opsaetning || (!esOpsaetninge_faktura->HasChanges() && !FAendret))
        return true;
    {
        const TKOVSessionScope session(esOpsaetninge_faktura);
        opsaetning->SetoverfoeresTil(ValgtOverfoerTil());
    }
    const int systemNummer = SystemKlasse()->aktueltMedlemSystemNummer();
    if (!StamdataSide::Kald(FFejlpanel, [&] {
            SystemKlasse()->stamoplysningerFacade()->saveStamdataOpsaetninge_faktura(opsaetning, systemNummer);
        }))
        return false;
    pocOpsaetninge_faktura->PerformFieldAction(KOVFieldAction::Show);
    esOpsaetninge_faktura->Commit();
    FAendret = false;
    return true;
}

void TfmOpsaetninge_faktura::SetemailAdresse1(const QString &Tekst)
{
    if (TStamdataOpsaetninge_fakturaStateCO *opsaetning = Opsaetning()) {
        opsaetning->SetemailAdresse1(Tekst);
        pocOpsaetninge_faktura->SendFieldAction(edEmailAdresse1, KOVFieldAction::Show);
    }
}

void TfmOpsaetninge_faktura::SetemailRegnskabsAssistent(const QString &Tekst)
{
    if (TStamdataOpsaetninge_fakturaStateCO *opsaetning = Opsaetning())
        opsaetning->SetemailRegnskabsAssistent(Tekst);
}
