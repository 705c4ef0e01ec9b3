/*
 * Edits two text settings of the current member system, a start number and a start date, in a
 * modal dialog. The constructor reads both through the Stamoplysninger facade and fills the
 * fields, and OK writes both back, while Annuller leaves the stored values alone. An empty text in
 * a setting means that it has no value, so its field is then left as it was built.
 */
#include "modules/fakturering/forms/FStartNyNummerering.h"

#include <cmath>
#include <memory>

#include <QPushButton>

#include "controls/Q27DateEdit.h"
#include "controls/Q27Layout.h"
#include "controls/Q27NumEdit.h"
#include "kovtools/KOVDate.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "platform/Exception.h"

using namespace Q27Layout;

namespace {

const QString kNytNummer = QStringLiteral("FAKTURA_NYT_NUMMER");
const QString kNytNummerDato = QStringLiteral("FAKTURA_NYT_NUMMER_DATO");

QString LaesNummereringsIndstilling(const QString &Noegle)
{
    QString vaerdi;
    TSystemKlasse *system = SystemKlasse();
    MedGenforsoeg([&] {
        system->stamoplysningerFacade()->readStringConfig(system->aktueltMedlemSystemNummer(), Noegle, vaerdi);
    });
    return vaerdi.trimmed();
}

void SkrivNummereringsIndstilling(const QString &Noegle, const QString &Vaerdi)
{
    TSystemKlasse *system = SystemKlasse();
    MedGenforsoeg([&] {
        system->stamoplysningerFacade()->writeStringConfig(system->aktueltMedlemSystemNummer(), Noegle, Vaerdi);
    });
}

} // namespace

TfrmStartNyNummerering::TfrmStartNyNummerering(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmStartNyNummerering"));
    setWindowTitle(QStringLiteral("Start ny nummerering"));
    Build(this,
        Column({
            Label(QStringLiteral("Indtast nyt start-fakturanr, samt dato hvorfra det skal gælde")),
            Form({
                Field("Nyt fakturanr..:", Q27_CONTROL(edNytNummer).MinimumWidth(80)),
                Field("Startdato.:", Q27_CONTROL(edStartDato)),
            }),
            Row({Stretch(), Q27_CONTROL(btnOk).Caption("OK").Default(),
                Q27_CONTROL(btnAnnuller).Caption("Ann&uller").NoAutoDefault()}),
        }));
    edNytNummer->SetKOVCifre(5);
    edNytNummer->SetKOVDecimaler(0);
    const QString nummer = LaesNummereringsIndstilling(kNytNummer);
    if (!nummer.isEmpty())
        edNytNummer->SetKOVValue(nummer.toDouble());
    const QString dato = LaesNummereringsIndstilling(kNytNummerDato);
    if (!dato.isEmpty()) {
        // The setting holds the date in its integer form, the same form btnOkClick writes. The
        // value goes into the embedded date object and not through the field's text, so ShowValue
        // has to bring it on screen.
        edStartDato->GetEmbeddedObject()->SetAsInteger(dato.toInt());
        edStartDato->ShowValue();
    }
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnAnnuller, &QPushButton::clicked, this, &TfrmStartNyNummerering::reject);
    SetFirstControl(edNytNummer);
}

TfrmStartNyNummerering::~TfrmStartNyNummerering() = default;

bool TfrmStartNyNummerering::Vis(QWidget *Owner)
{
    try {
        const std::unique_ptr<TfrmStartNyNummerering> dialog(TfrmQ27Dialog::Create<TfrmStartNyNummerering>(Owner));
        return dialog->exec() == Q27ModalResult::mrOk;
    } catch (const Exception &E) {
        throw Exception(QStringLiteral("Fejl ved kald af StartNyNummerering : ") + E.Message());
    }
}

void TfrmStartNyNummerering::btnOkClick()
{
    const double nummer = edNytNummer->GetKOVValue();
    int dato = 0;
    // An exception while the date is read counts as no date, which the test below turns into
    // clearing the settings.
    try {
        dato = edStartDato->GetDate()->AsInteger();
    } catch (const Exception &) {
        dato = 0;
    }
    // Number and date stand or fall together: 1250 without a date writes two empty texts, and so
    // does a negative number. A 0 with a date is kept and stored as "0".
    const bool ingen = nummer < 0 || dato <= 0;
    // The number is made an integer before it is formatted, so the stored text has neither
    // decimals nor an exponent.
    SkrivNummereringsIndstilling(kNytNummer, ingen ? QString() : QString::number(qint64(std::trunc(nummer))));
    SkrivNummereringsIndstilling(kNytNummerDato, ingen ? QString() : QString::number(dato));
    accept();
}
