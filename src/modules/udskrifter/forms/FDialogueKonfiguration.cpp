#include "modules/udskrifter/forms/FDialogueKonfiguration.h"

#include <memory>

#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>

#include "controls/Q27FilDialog.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/udskrifter/dk_kov_q27_udskrifter_co.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/kontoplan/forms/dimensioner/DimensionLinier.h"
#include "modules/main/EjetObjektListe.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/udskrifter/businessclasses/UdskrifterFacadeCO.h"
#include "platform/KOVMessages.h"

using namespace Q27Layout;

namespace {

const TQ27Kolonne kDialogueKolonner[] = {
    {"Vælg", "", "udVaelg", tyBoolean, 40, 1, 0, 0, taLeftJustify, true},
    {"Genstart", "", "genstart", tyBoolean, 56, 1, 0, 0, taLeftJustify, true},
    {"Filnavn", "", "filename", tyString, 180, 255, 0, 0, taLeftJustify, true},
    {"Find", "", "", tyString, 32, 3},
    {"Kommentar", "", "kommentar", tyString, 110, 255, 0, 0, taLeftJustify, true},
    {"Deploy", "Dato", "deployDato", tyDate, 64},
    {"-", "Klok", "deployKlok", tyTime, 50},
    {"Ajour", "Dato", "ajourDato", tyDate, 64},
    {"-", "Ini", "ajourIni", tyString, 50, 10},
};

TfrmDialogueKonfiguration::TFilVaelger &DialogueFilVaelger()
{
    static TfrmDialogueKonfiguration::TFilVaelger vaelger;
    return vaelger;
}

} // namespace

void TfrmDialogueKonfiguration::SetFilVaelger(TFilVaelger Vaelger)
{
    DialogueFilVaelger() = std::move(Vaelger);
}

TfrmDialogueKonfiguration::TfrmDialogueKonfiguration(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmDialogueKonfiguration"));
    setWindowTitle(QStringLiteral("Dialogue Konfiguration"));
    setProperty("HelpContext", HelpContext);

    pmDialogueKonfiguration = new QMenu(this);
    pmDialogueKonfiguration->setObjectName(QStringLiteral("pmDialogueKonfiguration"));

    Build(this,
        Column({
            Q27_CONTROL(grDialogueKonfiguration).Stretch(1).Help(GridHelpContext),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Stretch(), Q27_CONTROL(btnDeploy).Caption("Deploy").NoAutoDefault().Help(KnapHelpContext),
                Q27_CONTROL(btnHjaelp).Caption(QString::fromUtf8("&Hjælp")).NoAutoDefault(),
                Q27_CONTROL(btnLuk).Caption("L&uk").Default()}),
        }),
        {Q27_CONTROLLER(pocDialogueKonfiguration)
                .Class(QStringLiteral("TDialogueDeployStateCO"))
                .Session(Q27_SESSION(esDialogueKonfiguration))});
    TilfoejKolonner(grDialogueKonfiguration, kDialogueKolonner);
    DimensionLinier::OpsaetGrid(grDialogueKonfiguration, pocDialogueKonfiguration, pmDialogueKonfiguration, 240);
    grDialogueKonfiguration->SetKOVTitleSort(true);

    grDialogueKonfiguration->SetOnKOVGetValue([](QObject *, TKOVForretningsKlasse *, int Col, QVariant &Value) {
        if (Col == FindKolonne)
            Value = QStringLiteral("...");
    });
    grDialogueKonfiguration->SetOnMouseUp([this](QObject *, Qt::MouseButton, TShiftState, int X, int Y) {
        int kolonne = -1;
        int raekke = -1;
        grDialogueKonfiguration->MouseToCell(X, Y, kolonne, raekke);
        if (kolonne - grDialogueKonfiguration->FixedCols() == FindKolonne)
            VaelgFil();
    });
    VisRaekkefejl(esDialogueKonfiguration, fmErrorPanel);
    pocDialogueKonfiguration->SetOnKOVChange([this](QObject *) { fmErrorPanel->RydFejl(); });

    connect(btnDeploy, &QPushButton::clicked, this, [this] { btnDeployClick(); });
    connect(btnHjaelp, &QPushButton::clicked, this, [] { SystemKlasse()->ShowHelp(HelpContext); });
    connect(btnLuk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrOk); });
    SetFirstControl(grDialogueKonfiguration);
    setMinimumHeight(420);
    Laes();
}

TfrmDialogueKonfiguration::~TfrmDialogueKonfiguration()
{
    pocDialogueKonfiguration->SetObject(nullptr);
    grDialogueKonfiguration->SetKOVLookupObjectController(nullptr);
    grDialogueKonfiguration->ClearList();
}

TDialogueDeployStateCO *TfrmDialogueKonfiguration::AktuelPakke() const
{
    return dynamic_cast<TDialogueDeployStateCO *>(pocDialogueKonfiguration->CurrentObject());
}

void TfrmDialogueKonfiguration::Laes()
{
    fmErrorPanel->RydFejl();
    TEjetObjektListe liste;
    KaldOgVisFejl(
        fmErrorPanel, [&] { liste.reset(MedGenforsoeg([] { return UdskrifterFacade()->listDialogueDeploy(); })); });
    if (liste)
        grDialogueKonfiguration->ShowList(liste.get());
}

void TfrmDialogueKonfiguration::VaelgFil()
{
    const TFilVaelger &vaelger = DialogueFilVaelger();
    const QString fil = vaelger
        ? vaelger(this, FStartMappe)
        : TQ27FilDialog::AabenFil(this, QString::fromUtf8("Vælg Q27 Dialogue Design Package til igangsætning"),
            FStartMappe, QStringLiteral("Q27 Dialogue Design Package (*.pub)"));
    TDialogueDeployStateCO *pakke = AktuelPakke();
    if (fil.isEmpty() || !pakke)
        return;
    pakke->Setfilename(fil);
    FStartMappe = QFileInfo(fil).absolutePath();
    grDialogueKonfiguration->RedrawList();
}

void TfrmDialogueKonfiguration::btnDeployClick()
{
    const std::unique_ptr<TKOVError> spoergsmaal(TKOVError::CreateCode(
        QString(), 0, QString::fromUtf8("Er du sikker på at du vil igangsætte udvalgte packages?")));
    spoergsmaal->SetStyle(TKOVError::QuestionStyle);
    spoergsmaal->SetTitle(QString::fromUtf8("Bekræft"));
    if (SystemKlasse()->ShowError(spoergsmaal.get(), nullptr) != KOVMessageBox::IDYES)
        return;
    if (!grDialogueKonfiguration->UpdateCurrentRow())
        return;
    const TTimeglas timeglas;
    fmErrorPanel->RydFejl();
    QList<TDialogueDeployStateCO *> pakker;
    const TKOVObjectList *linier = grDialogueKonfiguration->GetObjectList();
    for (int i = 0; linier && i < linier->Count(); ++i) {
        auto *pakke = dynamic_cast<TDialogueDeployStateCO *>(linier->Items(i));
        if (pakke && !(pakke->filename().isEmpty() && pakke->ObjectID().isEmpty()))
            pakker.append(pakke);
    }
    // A chosen line whose file is gone would go into service empty: nothing is sent then. A line that is
    // not chosen keeps the content it has.
    QList<QByteArray> indhold;
    for (TDialogueDeployStateCO *pakke : pakker) {
        QFile fil(pakke->filename());
        if (fil.open(QIODevice::ReadOnly)) {
            indhold.append(fil.readAll());
        } else if (pakke->udVaelg()) {
            const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(
                QString(), 0, QString::fromUtf8("Filen %1 findes ikke. Intet er igangsat.").arg(pakke->filename())));
            VisFejl(fmErrorPanel, fejl.get());
            return;
        } else {
            indhold.append(pakke->byteArray());
        }
    }
    for (int i = 0; i < pakker.size(); ++i)
        pakker[i]->SetbyteArray(indhold[i]);
    const bool sendt
        = KaldOgVisFejl(fmErrorPanel, [&] { UdskrifterFacade()->saveDialogueDeploy(pakker); }, {.Ryd = true});
    if (!sendt)
        return;
    Laes();
    VisFejl(fmErrorPanel, Gennemfoert, {QStringLiteral(" ok ")});
}

bool TfrmDialogueKonfiguration::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
