/*
 * Searches consents by the filter fields and lists the answers in a read-only grid. The direction
 * chosen in rgModtAfs governs the rest: a click posts a request, whose handler lets SaetRetning
 * reload the companies, rename the labels, swap two pairs of controls and choose the columns.
 * puFindClick reads the fields when the search starts and sends them with the direction to the
 * server, empty ones as 0 or an empty text. The dialog owns FVirksomheder, so the combo box and
 * its controller must let go of the companies before the list is freed.
 */
#include "modules/dataoverforsel/forms/virksomheder/FDataoverforselFindEjendom.h"

#include <cmath>
#include <memory>

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

#include "controls/Q27Colors.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27NumEdit.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27RadioGroup.h"
#include "controls/Q27SpeedButton.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/dataoverforsel/co/EjendomFuldmagterStateCO.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVRequestHandler.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselFacadeCO.h"
#include "modules/dataoverforsel/businessclasses/VirksomhedsTilladelseStateCO.h"
#include "modules/dataoverforsel/forms/virksomheder/DataoverforselOversigter.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

// One table serves both directions. The company name stands in it twice, once under the sender and
// once under the receiver, and SaetRetning hides the one that does not apply.
const TQ27Kolonne kFindEjendomKolonner[] = {
    {"Ejendom", "Kreds", "kredsnr", tyInteger, 50, 10, 3, 0, taRightJustify},
    {"-", "Nummer", "ejendomnr", tyInteger, 60, 10, 5, 0, taRightJustify},
    {"-", "", "ejendomnavn", tyString, 210, 45},
    {"Afgiver", "Ref.nr.", "bilagnr", tyInteger, 50, 10, 5, 0, taRightJustify},
    {"-", "Virksomhed", "virksomhedsnavn", tyString, 210, 45},
    {"-", "Virksomhed", "", tyString, 60, 10},
    {"-", "Kunde/Levnr", "detailnr", tyInteger, 145, 15, 15, 0, taRightJustify},
    {"Modtager", "Navn", "virksomhedsnavn", tyString, 210, 45},
    {"-", "Navn", "", tyString, 60, 10},
    {"-", "Sted", "sted", tyInteger, 50, 10, 4, 0, taRightJustify},
    {"-", "Prod.gren", "prodgren", tyInteger, 55, 10, 4, 0, taRightJustify},
    {"Periode", "Dato fra", "datofra", tyDate, 70},
    {"-", "Dato til", "datotil", tyDate, 70},
    {"Senest anvendt", "", "datoanv", tyDate, 70},
    {"Suspen- deret", "", "suspenderet", tyBoolean, 50},
    {"Slet", "", "slet", tyBoolean, 50},
    {"Ajourført", "Af", "ajourini", tyString, 60, 10},
    {"-", "Dato", "ajourdato", tyDate, 70},
};
// These are places in the table above, counted from 0. A column inserted or moved before one of
// them shifts the numbers, and SaetRetning would then hide or rename the wrong column.
constexpr int kAfgiverVirksomhed = 4;
constexpr int kAfgiverQ27 = 5;
constexpr int kDetailnr = 6;
constexpr int kModtagerNavn = 7;
constexpr int kModtagerQ27 = 8;

// The number of a search field, 0 when it is empty.
qint64 FeVaerdi(const TQ27NumEdit *Felt)
{
    const double v = Felt->GetKOVValue();
    // The null value is tested before rounding, so an empty field goes out as 0. A typed 0 gives
    // the same answer.
    return v == Felt->NullValue() ? 0 : std::llround(v);
}

} // namespace

TfrmDataoverforselFindEjendom::TfrmDataoverforselFindEjendom(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmDataoverforselFindEjendom"));
    setWindowTitle(QString::fromUtf8("Dataoverførsel find ejendom"));
    setProperty("HelpContext", HelpContext);

    puMain = new QMenu(this);
    puMain->setObjectName(QStringLiteral("puMain"));
    // The two actions are made before Build, because the speed buttons are tied to them there.
    puFind = Handling(this, "puFind")
                 .Caption(QStringLiteral("Find"))
                 .Shortcut(QKeySequence(Qt::Key_F5))
                 .Menu(puMain)
                 .IFormen()
                 .Kald([this] { puFindClick(); });
    puRyd = Handling(this, "puRyd")
                .Caption(QString::fromUtf8("Ryd søge felter"))
                .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_F5))
                .Menu(puMain)
                .IFormen()
                .Kald([this] { puRydClick(); });

    // The button gets the same action as the popup menu, so button, menu item and shortcut all end
    // in one method. The hint shows the shortcut and must be changed along with it.
    const auto knap = [](TControl<TQ27SpeedButton> Knap, const QString &Tekst, const char *Hint, QAction *Punkt) {
        return Knap.Caption(Tekst).With([Punkt, Hint](TQ27SpeedButton *B) {
            B->SetMenuItem(Punkt);
            B->setToolTip(QString::fromUtf8(Hint));
        });
    };
    Build(this,
        Column({
            Row({Q27_CONTROL(lbTitel).Caption(QString::fromUtf8("Dataoverførsel find ejendom")), Spacing(12),
                knap(Q27_CONTROL(tbFind), QStringLiteral("Find"), "F5", puFind),
                knap(Q27_CONTROL(tbRyd), QString::fromUtf8("Ryd søge felter"), "Ctrl+F5", puRyd), Stretch(1)}),
            Q27_CONTROL(rgModtAfs),
            Group(Q27_CONTROL(gbFind),
                QString::fromUtf8("Find (indtast dine oplysninger i felterne herunder og brug find . F5)"),
                Column(
                    {Row({Q27_CONTROL(lbKreds).Caption(QStringLiteral("&Kreds")), Q27_CONTROL(edKreds).MinimumWidth(40),
                         Q27_CONTROL(lbEjendom).Caption(QStringLiteral("&Ejendom")),
                         Q27_CONTROL(edEjendom).MinimumWidth(60),
                         Q27_CONTROL(cbSuspenderet).Caption(QStringLiteral("&Suspenderet")), Stretch(1)}),
                        Row({Q27_CONTROL(lbVirksomhed), Q27_CONTROL(olcbVirkTilladelse).MinimumWidth(240),
                            Q27_CONTROL(lbNummer), Q27_CONTROL(edNummer).MinimumWidth(130), Stretch(1)})})),
            Q27_CONTROL(ogMain).MinimumSize(760, 300).Stretch(1),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext).With([](TfmErrorPanel *P) {
                P->setMinimumHeight(52);
            }),
            Row({Stretch(), Q27_CONTROL(btnOK).Caption(QStringLiteral("OK")).Default()}),
        }),
        {Q27_CONTROLLER(pocVirkTilladelse).Class<TVirksomhedsTilladelseStateCO>(),
            Q27_CONTROLLER(ocMain).Class<TEjendomFuldmagterStateCO>()});

    // The order of the texts must match the constants: Modtager is item 0 and Afsender item 1. The
    // buttons are connected after SetItems, which creates them. QRadioButton sends clicked when
    // the user acts, not when an item is checked by code, so setting the index posts no request.
    rgModtAfs->SetColumns(2);
    rgModtAfs->SetItems({QStringLiteral("Q27 som mod&tager"), QStringLiteral("Q27 som &afsender")});
    rgModtAfs->SetItemIndex(Modtager);
    for (int i = 0; i < rgModtAfs->ButtonCount(); ++i)
        connect(rgModtAfs->Button(i), &QRadioButton::clicked, this, [this] { rgModtAfsClick(); });
    edKreds->SetKOVCifre(3);
    edEjendom->SetKOVCifre(5);
    // Fifteen digits do not fit in a 32-bit int, hence NT_Int64. They still pass unchanged through
    // the double in FeVaerdi, which holds whole numbers exactly up to 2^53, about 9.0 * 10^15.
    edNummer->SetKOVCifre(15);
    edNummer->SetKOVDataType(TQ27NumEdit::NT_Int64);
    edNummer->SetKOVThousandSeparator(false);
    lbKreds->setBuddy(edKreds);
    lbEjendom->setBuddy(edEjendom);
    lbVirksomhed->setBuddy(olcbVirkTilladelse);
    lbNummer->setBuddy(edNummer);

    olcbVirkTilladelse->SetKOVObjectController(pocVirkTilladelse);
    olcbVirkTilladelse->SetKOVLookupObjectProperty(QStringLiteral("virksomhedsnavn"));
    olcbVirkTilladelse->KOVOptions()->MaxRows = 7;
    olcbVirkTilladelse->Loaded();

    DataoverforselOversigter::OpsaetLaeseGrid(ogMain, kFindEjendomKolonner, ocMain);
    // Columns 5 and 8 name no property in the table, so their text comes from here and is the same
    // in every row.
    ogMain->SetOnKOVGetValue([](QObject *, TKOVForretningsKlasse *, int Col, QVariant &Value) {
        if (Col == kAfgiverQ27 || Col == kModtagerQ27)
            Value = QStringLiteral("Q27");
    });
    ogMain->SetPopupMenu(puMain);

    reqSkiftIndex = new TKOVRequestHandler(this);
    reqSkiftIndex->setObjectName(QStringLiteral("reqSkiftIndex"));
    reqSkiftIndex->SetOnKOVExecute([this](QObject *) { reqSkiftIndexKOVExecute(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrOk); });
    SetFirstControl(rgModtAfs);
    // Sets up the first direction directly, without a request. It uses the combo box, the grid and
    // the error panel, so it has to come after they are built and configured.
    SaetRetning(Modtager);
}

TfrmDataoverforselFindEjendom::~TfrmDataoverforselFindEjendom()
{
    // The grid, the combo box and the controller let go of their objects first, so that nothing
    // still refers to a company when FVirksomheder is freed.
    ogMain->SetKOVLookupObjectController(nullptr);
    ogMain->ClearList();
    olcbVirkTilladelse->SetKOVObjectController(nullptr);
    pocVirkTilladelse->SetObject(nullptr);
    FreeAndNilObjectList(FVirksomheder);
}

void TfrmDataoverforselFindEjendom::Vis(QWidget *Owner)
{
    const std::unique_ptr<TfrmDataoverforselFindEjendom> dialog(Create<TfrmDataoverforselFindEjendom>(Owner));
    dialog->exec();
}

TVirksomhedsTilladelseStateCO *TfrmDataoverforselFindEjendom::ValgtVirksomhed() const
{
    // The cast gives null when nothing is chosen, so callers must test the answer.
    return dynamic_cast<TVirksomhedsTilladelseStateCO *>(pocVirkTilladelse->CurrentObject());
}

void TfrmDataoverforselFindEjendom::rgModtAfsClick()
{
    // The request carries no direction; the handler reads the radio group when it runs, so the
    // choice standing at that moment counts.
    reqSkiftIndex->PostRequest(nullptr);
}

void TfrmDataoverforselFindEjendom::reqSkiftIndexKOVExecute()
{
    // Anything but Afsender, even no checked item, counts as Modtager, so SaetRetning gets one of
    // two known values.
    SaetRetning(rgModtAfs->ItemIndex() == Afsender ? Afsender : Modtager);
}

void TfrmDataoverforselFindEjendom::SaetRetning(int Retning)
{
    // The old companies are released before the call, first by the controller and the combo box
    // and then by the list itself. If the call fails, the combo box is therefore empty and does
    // not offer companies of the other direction; labels and columns are still changed.
    pocVirkTilladelse->SetObject(nullptr);
    olcbVirkTilladelse->FillFromList(nullptr);
    FreeAndNilObjectList(FVirksomheder);
    const auto svar = LaesOgVisFejl(fmErrorPanel, [Retning] {
        TDataoverforselFacadeCO *facade = SystemKlasse()->DataoverforselFacade();
        return Retning == Modtager ? facade->listVirksomhederModtager() : facade->listVirksomhederAfgiver();
    });
    if (svar) {
        // From here on the dialog owns the answer, until the next change of direction or the
        // destructor.
        FVirksomheder = *svar;
        olcbVirkTilladelse->FillFromList(FVirksomheder);
    }

    const bool modtager = Retning == Modtager;
    lbVirksomhed->setText(modtager ? QStringLiteral("Af&givervirksomhed") : QStringLiteral("Modta&gernavn"));
    lbNummer->setText(modtager ? QStringLiteral("Kunde/Le&v.nr.") : QStringLiteral("CPR/C&VR-nr."));
    // The company and the number change places, each label with its control, and the tab order with them.
    QBoxLayout *raekke = nullptr;
    // indexOf looks only at a layout's own items, so the outer column answers -1 and the row that
    // holds edNummer directly is found.
    for (QBoxLayout *l : gbFind->findChildren<QBoxLayout *>())
        if (l->indexOf(edNummer) >= 0)
            raekke = l;
    if (raekke) {
        QWidget *venstre[] = {lbVirksomhed, olcbVirkTilladelse};
        QWidget *hoejre[] = {lbNummer, edNummer};
        QWidget **foerst = modtager ? venstre : hoejre;
        QWidget **sidst = modtager ? hoejre : venstre;
        // All four are taken out before any is put back, so the places 0 to 3 are counted from the
        // front of the row and the stretch stays last. As receiver the row reads lbVirksomhed,
        // olcbVirkTilladelse, lbNummer, edNummer; as sender the number pair comes first.
        for (QWidget *w : {foerst[0], foerst[1], sidst[0], sidst[1]})
            raekke->removeWidget(w);
        raekke->insertWidget(0, foerst[0]);
        raekke->insertWidget(1, foerst[1]);
        raekke->insertWidget(2, sidst[0]);
        raekke->insertWidget(3, sidst[1]);
        // Each call places its second control right after its first, so the chain is built from
        // the front. As sender it runs edEjendom, edNummer, olcbVirkTilladelse, cbSuspenderet.
        setTabOrder(edEjendom, foerst[1]);
        setTabOrder(foerst[1], sidst[1]);
        setTabOrder(sidst[1], cbSuspenderet);
    }

    // The rows found so far belong to the direction being left.
    ogMain->RydListe();
    // Every column shown again, then the other direction's two hidden, found by their place in the table.
    TObjectListColumns *kolonner = ogMain->KOVColumns();
    // The hidden columns become fewer as they are shown, so the first one is taken until none is
    // left.
    while (kolonner->GetHiddenCount() > 0) {
        kolonner->GetHiddenItem(0)->SetVisible(true);
        ogMain->ReloadColumns();
    }
    // As receiver 7 and 5 are hidden, which leaves the company as sender (4) and Q27 as receiver
    // (8). As sender 4 and 8 are hidden, which leaves Q27 (5) and the company (7) in the opposite
    // roles.
    for (const int skjult : {modtager ? kModtagerNavn : kAfgiverVirksomhed, modtager ? kAfgiverQ27 : kModtagerQ27})
        for (int i = 0; i < kolonner->Count(); ++i)
            if (kolonner->GetItem(i)->DesignIndex == skjult)
                kolonner->GetItem(i)->SetVisible(false);
    for (int i = 0; i < kolonner->Count(); ++i)
        if (kolonner->GetItem(i)->DesignIndex == kDetailnr)
            kolonner->GetItem(i)->SubCaption
                = modtager ? QStringLiteral("Kunde/Lev.nr.") : QStringLiteral("CPR/CVR-nr");
    // Both the visible columns and a sub-caption have changed, so the titles are built again after
    // the columns are reloaded.
    ogMain->ReloadColumns();
    ogMain->SetupTitleRows();
    ogMain->FillTitleCells(false);
    ogMain->viewport()->update();
}

// Empties the search fields only: the direction, the rows found and an error on display stay.
void TfrmDataoverforselFindEjendom::puRydClick()
{
    olcbVirkTilladelse->SelectObject(nullptr);
    pocVirkTilladelse->SetObject(nullptr);
    for (TQ27NumEdit *felt : {edKreds, edEjendom, edNummer})
        felt->clear();
    cbSuspenderet->setChecked(false);
}

void TfrmDataoverforselFindEjendom::puFindClick()
{
    // The old error and rows go before the call, so a failed search leaves an empty grid and not
    // the hits of an earlier one.
    fmErrorPanel->RydFejl();
    ogMain->RydListe();
    const int retning = rgModtAfs->ItemIndex() == Afsender ? Afsender : Modtager;
    // District and property are set to 3 and 5 digits in the constructor, at most 999 and 99999,
    // so the cast to int loses nothing. The number can be longer and stays a qint64.
    const int kreds = int(FeVaerdi(edKreds));
    const int ejendom = int(FeVaerdi(edEjendom));
    const qint64 nummer = FeVaerdi(edNummer);
    const int suspenderet = cbSuspenderet->isChecked() ? 1 : 0;
    const TVirksomhedsTilladelseStateCO *virksomhed = ValgtVirksomhed();
    const QString virkId = virksomhed ? virksomhed->ObjectID() : QString();
    // The search values were read once above, so a retry repeats the same search even though the
    // lambda captures by reference.
    const auto svar = KaldOgVisFejl(fmErrorPanel, [&] {
        const TTimeglas timeglas;
        return MedGenforsoeg([&] {
            return SystemKlasse()->DataoverforselFacade()->listEjendomFuldmagter(
                retning, kreds, ejendom, virkId, nummer, suspenderet);
        });
    });
    if (!svar)
        return;
    // The answer is released here once the grid has loaded it. svar is const, so a local pointer
    // is used for the release.
    TKOVObjectList *liste = *svar;
    ogMain->GenindlaesListe(liste);
    FreeAndNilObjectList(liste);
}
