/*
 * Asks which kind of print template to create and hands back its key. The constructor builds one
 * radio button per kind and pairs each with its key in FTyper; UpdateControlStates turns the
 * ticked button into FValgtType and lets OK follow it. Vis runs the whole dialog and returns the
 * key, or an empty string unless it ended with OK. ErSkabelontype checks a key that comes from
 * elsewhere against the same kinds.
 */
#include "modules/fakturering/forms/udskrift/FNySkabelon.h"

#include <memory>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "controls/Q27Layout.h"
#include "interfaces/fakturering/dk_kov_q27_fakturering_i.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

bool ErSkabelontype(const QString &Type)
{
    using namespace fakturering;
    for (const auto &kendt : {UDSKTYPE_FAKTURA, UDSKTYPE_GIRO, UDSKTYPE_TILBUD, UDSKTYPE_KONTOUDTOG, UDSKTYPE_VARELISTE,
             UDSKTYPE_DEBITORLISTE, UDSKTYPE_KUNDELISTE, UDSKTYPE_ORDRE})
        if (Type == kendt.toString())
            return true;
    return false;
}

TfrmNySkabelon::TfrmNySkabelon(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmNySkabelon"));
    setWindowTitle(QStringLiteral("Ny Skabelon"));
    setProperty("HelpContext", HelpContext);

    Build(this,
        Column({
            Q27_CONTROL(lblVaelg).Caption(QString::fromUtf8("Vælg skabelontype")),
            Q27_CONTROL(rbFaktura).Caption("Faktura, Kreditnota og Kladde"),
            Q27_CONTROL(rbGiro).Caption("Girokort"),
            Q27_CONTROL(rbKontoudtog).Caption("Kontoudtog"),
            Q27_CONTROL(rbKundeliste).Caption("Kundeliste"),
            Q27_CONTROL(rbVareliste).Caption("Vareliste"),
            Q27_CONTROL(rbTilbud).Caption("Tilbud"),
            Q27_CONTROL(rbDebitorliste).Caption("Debitorliste"),
            Q27_CONTROL(rbOrdre).Caption("Ordre"),
            Row({Stretch(), Q27_CONTROL(btnOk).Caption("OK").Default().Help(7070210),
                Q27_CONTROL(btnAnnuller).Caption("Ann&uller").NoAutoDefault().Help(7070210),
                Q27_CONTROL(btnHjaelp).Caption(QString::fromUtf8("&Hjælp")).NoAutoDefault().Help(7070210)}),
        }));
    using namespace fakturering;
    // Filled only after Build, which the button pointers must have passed through first. A new
    // kind needs an entry here and one in ErSkabelontype, or the two disagree.
    FTyper = {{rbFaktura, UDSKTYPE_FAKTURA.toString()}, {rbGiro, UDSKTYPE_GIRO.toString()},
        {rbKontoudtog, UDSKTYPE_KONTOUDTOG.toString()}, {rbKundeliste, UDSKTYPE_KUNDELISTE.toString()},
        {rbVareliste, UDSKTYPE_VARELISTE.toString()}, {rbTilbud, UDSKTYPE_TILBUD.toString()},
        {rbDebitorliste, UDSKTYPE_DEBITORLISTE.toString()}, {rbOrdre, UDSKTYPE_ORDRE.toString()}};
    rbFaktura->setChecked(true);
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnAnnuller, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    connect(btnHjaelp, &QPushButton::clicked, this, [] { SystemKlasse()->ShowHelp(HelpContext); });
    SetFirstControl(rbFaktura);
    UpdateControlStates();
}

TfrmNySkabelon::~TfrmNySkabelon() = default;

void TfrmNySkabelon::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    // Cleared first, so that with no button ticked the key is empty and OK is disabled.
    FValgtType.clear();
    for (const auto &[knap, type] : std::as_const(FTyper)) {
        if (knap->isChecked()) {
            FValgtType = type;
            break;
        }
    }
    btnOk->setEnabled(!FValgtType.isEmpty());
}

void TfrmNySkabelon::btnOkClick()
{
    // Reads the ticks once more, so the key returned is that of the button ticked at the moment of
    // OK.
    UpdateControlStates();
    if (!FValgtType.isEmpty())
        done(Q27ModalResult::mrOk);
}

QString TfrmNySkabelon::Vis()
{
    // The dialog object outlives exec, so the chosen key can still be read from it; the pointer
    // deletes it on both ways out.
    const std::unique_ptr<TfrmNySkabelon> dialog(TfrmQ27Dialog::Create<TfrmNySkabelon>(SystemKlasse()->Hovedvindue()));
    if (dialog->exec() != Q27ModalResult::mrOk)
        return QString();
    return dialog->ValgtType();
}
