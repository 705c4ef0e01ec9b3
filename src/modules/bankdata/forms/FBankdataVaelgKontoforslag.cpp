/*
 * Lets the user settle which of the rules matching a bank line gives the line its account.
 * VisLinie fills the grid from the line's matchListe and resets the choice in FValgt. Naviger
 * applies the ticked rule and goes on to a neighbouring line with several matches, while Overfoer
 * applies the grid's current row and closes; both write through AnvendForslag. Lines and rules are
 * used without counting references, so they have to outlive the dialog.
 */
#include "modules/bankdata/forms/FBankdataVaelgKontoforslag.h"

#include <memory>

#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Layout.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/bankdata/businessclasses/BankdataTekstTilKontoStateCO.h"
#include "modules/kasseregistrering/businessclasses/BankdataKassepostCO.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

// The first column is bound to no property; the grid's callbacks give it its value from FValgt.
const TQ27Kolonne kBankdataVaelgKontoforslagKolonner[] = {
    {"Vælg", "", "", tyBoolean, 40, 1, 0, 0, taCenter, true},
    {"Konto nr.", "", "kontonummer", tyEmbedded, 70, 7, 0, 0, taRightJustify},
    {"Posteringstekst", "", "tekstKontoplan", tyString, 220, 45},
    {"Tekst", "", "tekst", tyString, 220, 35},
};

} // namespace

TfrmBankdataVaelgKontoforslag::TfrmBankdataVaelgKontoforslag(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmBankdataVaelgKontoforslag"));
    setWindowTitle(QStringLiteral("Vælg kontoforslag"));
    setProperty("HelpContext", HelpContext);

    Build(this,
        Column({
            Q27_CONTROL(lblTekst).MinimumWidth(300),
            Q27_CONTROL(grMain).MinimumSize(560, 200).Stretch(1),
            Row({Q27_CONTROL(btnNavForrige).NoAutoDefault(), Q27_CONTROL(btnNavNaeste).NoAutoDefault(), Stretch(),
                Q27_CONTROL(btnOverfoer).Caption("Ov&erfør").Default(),
                Q27_CONTROL(btnLuk).Caption("L&uk").NoAutoDefault(),
                Q27_CONTROL(btnHjaelp).Caption("&Hjælp").NoAutoDefault()}),
        }),
        {Q27_CONTROLLER(pocMain).Class<TBankdataTekstTilKontoStateCO>().Session(Q27_SESSION(esMain).NoValidation())});
    btnNavForrige->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    btnNavNaeste->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));

    TilfoejKolonner(grMain, kBankdataVaelgKontoforslagKolonner);
    grMain->Loaded();
    grMain->SetKOVLookupObjectController(pocMain);
    // Ticking changes only FValgt and no rule, so there is nothing to commit or validate.
    grMain->SetKOVAutoCommit(false);
    grMain->SetKOVEditable(true);
    grMain->SetKOVMaintainEmptyLine(false);
    grMain->SetOnKOVFieldEditAllowed(
        [](TObject *, const QString &Kolonne, bool &Tilladt) { Tilladt = Kolonne == QString::number(VaelgKolonne); });
    grMain->SetOnKOVGetValue([this](QObject *, TKOVForretningsKlasse *Obj, int Col, QVariant &Value) {
        // At most one row shows a tick, whatever was ticked before. The test of FValgt keeps a row
        // without an object from matching when nothing is chosen.
        if (Col == VaelgKolonne)
            Value = FValgt && Obj == FValgt;
    });
    grMain->SetOnKOVSetValue([this](TKOVForretningsKlasse *Obj, int Col, const QVariant &Value, TKOVError *&) {
        if (Col != VaelgKolonne)
            return;
        // A new tick replaces the old one: with A chosen, ticking B moves the choice to B.
        // Unticking clears the choice only on the chosen row.
        if (Value.toBool())
            FValgt = static_cast<TBankdataTekstTilKontoStateCO *>(Obj);
        else if (Obj == FValgt)
            FValgt = nullptr;
        // The whole list is drawn again because the row chosen earlier has to lose its tick too.
        grMain->RedrawList();
    });

    connect(btnNavForrige, &QPushButton::clicked, this, [this] { Naviger(-1); });
    connect(btnNavNaeste, &QPushButton::clicked, this, [this] { Naviger(1); });
    connect(btnOverfoer, &QPushButton::clicked, this, [this] { Overfoer(); });
    connect(btnLuk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    connect(btnHjaelp, &QPushButton::clicked, this, [] { SystemKlasse()->ShowHelp(HelpContext); });
    SetFirstControl(grMain);
}

// Controller and grid let go of the rules before the rows are cleared; FValgt has no reference to
// give back.
TfrmBankdataVaelgKontoforslag::~TfrmBankdataVaelgKontoforslag()
{
    pocMain->SetObject(nullptr);
    grMain->SetKOVLookupObjectController(nullptr);
    grMain->ClearList();
}

void TfrmBankdataVaelgKontoforslag::VaelgKontoforslag(
    QWidget *Owner, TBankdataKassepostCO *Linie, TKOVObjectList *Linier)
{
    const std::unique_ptr<TfrmBankdataVaelgKontoforslag> dialog(
        TfrmQ27Dialog::Create<TfrmBankdataVaelgKontoforslag>(Owner));
    // The lines and the current line have to be set before the buttons, because NaboLinie starts
    // from both. Without a list there are no neighbours, and both buttons are off.
    dialog->FLinier = Linier;
    dialog->VisLinie(Linie);
    dialog->btnNavForrige->setEnabled(Linie && dialog->NaboLinie(-1));
    dialog->btnNavNaeste->setEnabled(Linie && dialog->NaboLinie(1));
    dialog->exec();
}

// Gives the line the rule's account and marks it as having one match, so NaboLinie passes over it
// from then on. Without a rule the line stays as it is.
void TfrmBankdataVaelgKontoforslag::AnvendForslag(TBankdataKassepostCO *Linie, TBankdataTekstTilKontoStateCO *Regel)
{
    if (!Linie || !Regel)
        return;
    Linie->konto()->SetAsInteger(Regel->kontonummer()->AsInteger());
    Linie->SetantalMatches(1);
    // Only the error about several suggestions is settled by the choice; another error on the line
    // stays.
    if (Linie->Error() && Linie->Error()->Code() == ErrFlereForslag)
        Linie->SetError(nullptr);
}

void TfrmBankdataVaelgKontoforslag::VisLinie(TBankdataKassepostCO *Linie)
{
    FLinie = Linie;
    FValgt = nullptr;
    grMain->GenindlaesListe(Linie ? Linie->matchListe() : nullptr);
    lblTekst->setText(Linie ? Linie->tekst() : QString());
    // A line with one match shows its settled rule as ticked, found by comparing account numbers.
    // If two rules have the same account, the first is ticked. With several matches nothing is
    // ticked in advance.
    if (Linie && Linie->antalMatches() == 1) {
        TKOVObjectList *regler = Linie->matchListe();
        for (int i = 0; i < regler->Count(); ++i) {
            auto *regel = static_cast<TBankdataTekstTilKontoStateCO *>(regler->Objects(i));
            if (regel->kontonummer()->AsInteger() == Linie->konto()->AsInteger()) {
                FValgt = regel;
                break;
            }
        }
    }
    grMain->RedrawList();
}

TBankdataKassepostCO *TfrmBankdataVaelgKontoforslag::NaboLinie(int Retning) const
{
    if (!FLinier || !FLinie)
        return nullptr;
    // Retning has to be 1 or -1, since 0 would not move the index. With match counts 2, 1, 3 and
    // the first line current, 1 skips the second line and gives the third, while -1 finds nothing.
    for (int i = FLinier->IndexOf(FLinie) + Retning; i >= 0 && i < FLinier->Count(); i += Retning) {
        auto *linie = static_cast<TBankdataKassepostCO *>(FLinier->Objects(i));
        if (linie->antalMatches() > 1)
            return linie;
    }
    return nullptr;
}

void TfrmBankdataVaelgKontoforslag::Naviger(int Retning)
{
    // Brings a tick still being edited into FValgt before it is applied.
    grMain->UpdateCurrentCell();
    AnvendForslag(FLinie, FValgt);
    QPushButton *knap = Retning < 0 ? btnNavForrige : btnNavNaeste;
    TBankdataKassepostCO *naeste = NaboLinie(Retning);
    // With no further line the dialog stays on this one and turns the button off; the ticked rule
    // has been applied all the same.
    if (!naeste) {
        knap->setEnabled(false);
        return;
    }
    // The other button is judged from the new line. If two lines have 3 and 2 matches and the
    // first is settled before moving on, it now counts 1, so the way back is off.
    VisLinie(naeste);
    (Retning < 0 ? btnNavNaeste : btnNavForrige)->setEnabled(NaboLinie(-Retning) != nullptr);
}

void TfrmBankdataVaelgKontoforslag::Overfoer()
{
    // Takes the row the cursor stands on, not the tick. Without a current row AnvendForslag
    // changes nothing, and the dialog still closes with mrOk.
    AnvendForslag(FLinie, static_cast<TBankdataTekstTilKontoStateCO *>(grMain->GetCurrentObject()));
    done(Q27ModalResult::mrOk);
}
