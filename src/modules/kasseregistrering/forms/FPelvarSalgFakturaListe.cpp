/*
 * Lets the user search for sales invoices and couple one of them with a payment posting. The
 * constructor puts a search object with default values into pocSoegeParam, to which the search
 * fields are bound; HentFakturaer sends that object to the server and shows the answer in the
 * grid. The first search runs when the dialog is first shown, later ones from Find or a change of
 * type. The chosen row reaches btnOverfoerClick through pocFakturaListe, the posting through
 * SetMatchPostering before the dialog runs. An error standing in the panel stops a search, so Find
 * and the type change clear it first.
 */
#include "modules/kasseregistrering/forms/FPelvarSalgFakturaListe.h"

#include <memory>

#include <QAction>
#include <QDateTime>
#include <QLabel>
#include <QPushButton>

#include "controls/FormUtil.h"
#include "controls/Q27Colors.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27GroupBox.h"
#include "controls/Q27Layout.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27Panel.h"
#include "controls/Q27RadioButton.h"
#include "controls/Util.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/fakturering/businessclasses/FakturaSalgListeSoegeParamStateCO.h"
#include "modules/fakturering/businessclasses/FakturaSalgListeStateCO.h"
#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/kasseregistrering/forms/FKontokort.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "platform/Kalender.h"

using namespace Q27Layout;

namespace {

// The two values given to fakturaTypeSearch. KIkkeMatchet is the start value and has to agree with
// the radio button that the constructor checks.
const QString KIkkeMatchet = QStringLiteral("0");
const QString KAlle = QStringLiteral("1");
// Minimum heights of the error panel: this one for errors of server calls, the next for errors
// raised by the edit session.
constexpr int KFejlHoejde = 60;
constexpr int KSessionsFejlHoejde = 52;

} // namespace

TfmPelvarSalgFakturaListe::TfmPelvarSalgFakturaListe(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("fmPelvarSalgFakturaListe"));
    setWindowTitle(QStringLiteral("Pelvar Salg-Fakturaoversigt"));
    setProperty("HelpContext", HelpContext);

    // The names given to Bind are properties of the search object, so renaming one there means
    // changing it here. Both controllers share the session esFakturaListe. The members named in
    // this call are used right after it and must all be set by then.
    Build(this,
        Column({
            Q27_CONTROL(panTitel).Layout(Row({
                Q27_CONTROL(lbTitel).Caption("Pelvar Salg-Fakturaoversigt").Stretch(1),
                Q27_CONTROL(btnFind).Caption("&Find").NoAutoDefault(),
                Q27_CONTROL(btnRyd).Caption("&Ryd søge felter").NoAutoDefault(),
            })),
            Group(Q27_CONTROL(gbFind), "Find (Indtast dine fakturaoplysninger i felterne herunder og brug Find - F5) ",
                Row({
                    Form({
                        Field("Fakturanr./Kundenavn (fritekstsøgning)",
                            Q27_CONTROL(ednavn).Bind("kundeNavn").MinimumWidth(320)),
                        Field("Fra dato", Q27_CONTROL(odfraDato).Bind("fraDato")),
                        Field("Til dato", Q27_CONTROL(odtilDato).Bind("tilDato")),
                    }),
                    Group(Q27_CONTROL(rgVisType), "Vis Type",
                        Column({Q27_CONTROL(rbIkkeMatchet).Caption("Ikke matchet"),
                            Q27_CONTROL(rbVisAlle).Caption("Vis alle")})),
                    Stretch(),
                }))
                .Help(51129100),
            Q27_CONTROL(grFakturaListe).MinimumSize(900, 260).Stretch(1).Help(51129110),
            Q27_CONTROL(errorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Stretch(), Q27_CONTROL(btnOverfoer).Caption("Ov&erfør").Default(),
                Q27_CONTROL(btnLuk).Caption("L&uk").NoAutoDefault()}),
        }),
        {Q27_CONTROLLER(pocSoegeParam).Class<TFakturaSalgListeSoegeParamStateCO>().Session(Q27_SESSION(esFakturaListe)),
            Q27_CONTROLLER(pocFakturaListe).Class<TFakturaSalgListeStateCO>().Session(esFakturaListe)});
    QFont titel = lbTitel->font();
    titel.setBold(true);
    lbTitel->setFont(titel);
    ednavn->setMaxLength(60);
    for (TQ27ObjectDateEdit *dato : {odfraDato, odtilDato})
        dato->KOVYearAttr()->SetFourDigits(false);
    // Checked before the toggled signal is connected further down, and before the search object
    // exists, so that it cannot start a search from the constructor.
    rbIkkeMatchet->setChecked(true);
    errorPanel->SkjulPanel();
    OpretKolonner();

    // The actions sit in no menu; adding them to the dialog itself is what makes their shortcuts
    // work, wherever in the window the focus is.
    const auto handling = [this](QAction *&Punkt, const char *Navn, const QKeySequence &Tast) {
        Punkt = new QAction(this);
        Punkt->setObjectName(QString::fromLatin1(Navn));
        Punkt->setShortcut(Tast);
        Punkt->setShortcutContext(Qt::WindowShortcut);
        addAction(Punkt);
    };
    handling(Find, "Find", QKeySequence(Qt::Key_F5));
    handling(actionRyd, "actionRyd", QKeySequence(Qt::CTRL | Qt::Key_F5));
    // The error is cleared before the search because HentFakturaer gives up while the panel holds
    // one; without this, one failed search would block the next.
    connect(Find, &QAction::triggered, this, [this] {
        errorPanel->RydFejl();
        grFakturaListe->ClearList();
        HentFakturaer();
    });
    connect(actionRyd, &QAction::triggered, this, [this] { NulstilSoegning(); });
    // The buttons trigger the actions instead of calling the methods, so a click and the shortcut
    // take the same path.
    connect(btnFind, &QPushButton::clicked, Find, &QAction::trigger);
    connect(btnRyd, &QPushButton::clicked, actionRyd, &QAction::trigger);
    // Listening to one of the two buttons is enough: rbVisAlle toggles both when it is chosen and
    // when it is left, which gives one search per change instead of two.
    connect(rbVisAlle, &QAbstractButton::toggled, this, [this](bool Valgt) { VisTypeSkiftet(Valgt); });
    connect(btnOverfoer, &QPushButton::clicked, this, [this] { btnOverfoerClick(); });
    connect(btnLuk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    // Errors of the session are shown in the panel and reported as handled, so that the session
    // does not deal with them further.
    esFakturaListe->SetOnKOVHandleError([this](TKOVForretningsKlasse *, TKOVError *Error, bool &Handled) {
        VisKaldFejl(Error, TfmErrorPanel::tyFejl, true, KSessionsFejlHoejde);
        Handled = true;
    });

    TSystemKlasse *system = SystemKlasse();
    // Free at the end gives up the reference from CreateNew. The controller holds the object from
    // SetObject on, and soegeParam() fetches it from there for as long as the dialog lives.
    auto *soeg = CreateNew<TFakturaSalgListeSoegeParamStateCO>();
    soeg->fraDato()->SetAsInteger(StandardFraDato(Kalender::Nu()));
    soeg->tilDato()->SetAsInteger(StandardTilDato);
    soeg->SetsysNr(system->aktueltMedlemSystemNummer());
    soeg->SetfakturaTypeSearch(KIkkeMatchet);
    pocSoegeParam->SetObject(soeg);
    soeg->Free();

    SetFirstControl(ednavn);
}

TfmPelvarSalgFakturaListe::~TfmPelvarSalgFakturaListe()
{
    // The controllers and the grid let go of their objects while the controls still exist; last
    // comes the reference that SetMatchPostering took.
    pocFakturaListe->SetObject(nullptr);
    grFakturaListe->ClearList();
    pocSoegeParam->SetObject(nullptr);
    TKOVForretningsKlasse::Free(FMatchPostering);
}

// Sets up the grid as a read-only list in which whole rows are selected. The column bilagSymbol is
// special: it has its own colour and font, and a click on it opens the voucher.
void TfmPelvarSalgFakturaListe::OpretKolonner()
{
    static const TQ27Kolonne kolonner[] = {
        {"", "", "bilagSymbol", tyString, 24, 3},
        {"Faktura nr.", "", "qiroFakturaNr", tyInteger, 80, 10, 0, 0, taRightJustify},
        {"Navn", "", "kundeNavn", tyString, 300},
        {"Konto nr.", "", "kontonummer", tyEmbedded, 80},
        {"Faktura dato", "", "fakturaDato", tyDate, 90},
        {"Beløb ialt", "", "prisIaltIncloms", tyDouble, 110, 12, 9, 2, taRightJustify, false, true, true},
        {"Betalt", "", "betalt", tyDouble, 110, 12, 9, 2, taRightJustify, false, true, true},
    };
    TilfoejKolonner(grFakturaListe, kolonner);
    grFakturaListe->SetOnKOVCellColors([](TKOVForretningsKlasse *, const QString &Kolonne, QColor &, QColor &Tekst) {
        if (Kolonne == QLatin1String("bilagSymbol"))
            Tekst = kBilagFarve;
    });
    grFakturaListe->SetOnKOVCellFont([](TKOVForretningsKlasse *, const QString &Kolonne, QFont &Font) {
        if (Kolonne == QLatin1String("bilagSymbol")) {
            // The value of bilagSymbol is drawn as a symbol: the characters in it get their look
            // from this font and would show as plain letters in another.
            Font.setFamily(QStringLiteral("Webdings"));
            Font.setPointSize(12);
        }
    });
    grFakturaListe->SetOnMouseUp(
        [this](QObject *, Qt::MouseButton, TShiftState, int X, int Y) { grFakturaListeMouseUp(X, Y); });
    grFakturaListe->Loaded();
    // Ties the grid's current row to pocFakturaListe, which is where btnOverfoerClick and the
    // mouse handler find the invoice.
    grFakturaListe->SetKOVLookupObjectController(pocFakturaListe);
    grFakturaListe->SetOptions(grFakturaListe->Options() | goRowSelect);
    grFakturaListe->SetKOVEditable(false);
}

// The dialog is destroyed on every way out, also when an exception passes. Exception is caught
// apart from std::exception because its text comes from Message(), whereas what() has to be
// converted from the local 8-bit encoding.
bool TfmPelvarSalgFakturaListe::VisPelvarSalgFakturaListe(QWidget *Owner, TEksternposteringStateCO *Postering)
{
    try {
        const std::unique_ptr<TfmPelvarSalgFakturaListe> dialog(
            TfrmQ27Dialog::Create<TfmPelvarSalgFakturaListe>(Owner));
        dialog->SetMatchPostering(Postering);
        return dialog->exec() == Q27ModalResult::mrOk;
    } catch (const Exception &E) {
        throw Exception(QStringLiteral("Fejl ved kald af fakturaliste : ") + E.Message());
    } catch (const std::exception &E) {
        throw Exception(QStringLiteral("Fejl ved kald af fakturaliste : ") + QString::fromLocal8Bit(E.what()));
    }
}

// The result is a number in the form yyyymmdd. With Nu on 15 March 2024 it is 20230101, and on 2
// July 2024 it is 20230701. The comparison is strict, so 1 July 2024 at exactly 00:00 still gives
// 20230101, and a minute later 20230701.
int TfmPelvarSalgFakturaListe::StandardFraDato(const QDateTime &Nu)
{
    const int aar = Nu.date().year();
    const QDateTime juli(QDate(aar, 7, 1), QTime(0, 0));
    return DatoTal(QDate(aar - 1, Nu > juli ? 7 : 1, 1));
}

void TfmPelvarSalgFakturaListe::SetMatchPostering(TEksternposteringStateCO *Postering)
{
    // The new reference is taken before the old one is given up, so that setting the same posting
    // again cannot destroy it in between.
    if (Postering)
        Postering->IncRefCount();
    TKOVForretningsKlasse::Free(FMatchPostering);
    FMatchPostering = Postering;
    // Without a posting the button stays on; btnOverfoerClick then closes the dialog without
    // calling the server.
    btnOverfoer->setEnabled(!Postering || Postering->belob() != 0);
}

TFakturaSalgListeSoegeParamStateCO *TfmPelvarSalgFakturaListe::soegeParam() const
{
    return static_cast<TFakturaSalgListeSoegeParamStateCO *>(pocSoegeParam->CurrentObject());
}

void TfmPelvarSalgFakturaListe::showEvent(QShowEvent *Event)
{
    TfrmQ27Dialog::showEvent(Event);
    // A show event can come more than once in the life of a window; the flag keeps the automatic
    // search to the first.
    if (!FVist) {
        FVist = true;
        HentFakturaer();
    }
}

void TfmPelvarSalgFakturaListe::VisKaldFejl(const TKOVError *Fejl, int Type, bool Ryd, int Hoejde)
{
    if (!Fejl)
        return;
    errorPanel->setMinimumHeight(Hoejde);
    errorPanel->VisFejlOgPanel(Fejl, Type, Ryd);
}

bool TfmPelvarSalgFakturaListe::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(errorPanel, Error, Control);
}

// Replaces the list with the server's answer to the current search object. The list is emptied
// first, so after a failure no rows from an earlier search are left beside the error.
void TfmPelvarSalgFakturaListe::HentFakturaer()
{
    const TTimeglas timeglas;
    grFakturaListe->ClearList();
    // The field being edited is brought into the search object before it is sent, since F5 does
    // not move the focus out of it. An error in the panel after that ends the search before the
    // server is called.
    OpdaterAktivtFelt(pocSoegeParam);
    if (errorPanel->HarFejl())
        return;
    try {
        TKOVObjectList *liste = nullptr;
        MedGenforsoeg([&] {
            // The call may be repeated, so a list from an earlier attempt is freed before the next
            // one is fetched.
            FreeAndNilObjectList(liste);
            liste = SystemKlasse()->faktureringFacade()->listQiroFakturaSalgsPosterTilBetalingsMatch(soegeParam());
        });
        grFakturaListe->ShowList(liste);
        FreeAndNilObjectList(liste);
        errorPanel->SkjulPanel();
    } catch (const EKOVSaveException &E) {
        VisKaldFejl(KaldetsFejl(E), TfmErrorPanel::tyFejl, true, KFejlHoejde);
    }
}

void TfmPelvarSalgFakturaListe::VisTypeSkiftet(bool VisAlle)
{
    {
        // The inner block ends the session scope before the search starts, so the change of type
        // is finished when HentFakturaer reads the object.
        const TKOVSessionScope session(esFakturaListe);
        soegeParam()->SetfakturaTypeSearch(VisAlle ? KAlle : KIkkeMatchet);
    }
    errorPanel->RydFejl();
    grFakturaListe->ClearList();
    HentFakturaer();
}

// Puts the search values back to those the constructor sets and empties the list. It does not
// search; the list stays empty until the user does.
void TfmPelvarSalgFakturaListe::NulstilSoegning()
{
    grFakturaListe->ClearList();
    errorPanel->RydFejl();
    TFakturaSalgListeSoegeParamStateCO *soeg = soegeParam();
    soeg->NulstilSoegning();
    // The defaults come after the object's own reset, which would otherwise be free to overwrite
    // them. They are set directly on the object, hence the refresh of the controller at the end.
    soeg->SetsysNr(SystemKlasse()->aktueltMedlemSystemNummer());
    soeg->fraDato()->SetAsInteger(StandardFraDato(Kalender::Nu()));
    soeg->tilDato()->SetAsInteger(StandardTilDato);
    soeg->SetfakturaTypeSearch(KIkkeMatchet);
    pocSoegeParam->RefreshObject();
}

// Closes with mrOk when the match succeeds, but also when there is no current invoice or no
// posting, in which case nothing is sent. A refused match keeps the dialog open with the error as
// a warning, so the user can choose another invoice.
void TfmPelvarSalgFakturaListe::btnOverfoerClick()
{
    auto *faktura = static_cast<TFakturaSalgListeStateCO *>(pocFakturaListe->CurrentObject());
    // No panel is passed to KaldOgVisFejl; Derefter shows the error instead, with this dialog's
    // own type and height. The posting itself is handed to the server call, which can therefore
    // update it, while the invoice goes as its state.
    if (faktura && FMatchPostering
        && !KaldOgVisFejl(nullptr,
            [&] {
                MedGenforsoeg([&] {
                    SystemKlasse()->kasseregistreringFacade()->matchQiroPaymentPostWithQiroInvoicePost(
                        FMatchPostering, faktura->GetState());
                });
            },
            {.KastUdenFejl = false, .Derefter = [this](const EKOVSaveException &E) {
                 VisKaldFejl(KaldetsFejl(E), TfmErrorPanel::tyAdvarsel, false, KFejlHoejde);
             }}))
        return;
    done(Q27ModalResult::mrOk);
}

// Opens the voucher of the current invoice when the click falls in the symbol column. The column
// is found by property name, so it may be moved in the grid. A row with an empty symbol has
// nothing to open and is skipped.
void TfmPelvarSalgFakturaListe::grFakturaListeMouseUp(int X, int Y)
{
    int kol = 0;
    int raekke = 0;
    grFakturaListe->MouseToCell(X, Y, kol, raekke);
    const TObjectColumn *kolonne = grFakturaListe->GetColumnByGridCol(kol);
    const auto *faktura = static_cast<TFakturaSalgListeStateCO *>(pocFakturaListe->CurrentObject());
    if (kolonne && faktura && kolonne->PropertyName == QLatin1String("bilagSymbol")
        && !faktura->bilagSymbol().isEmpty())
        TUtil::AabnUrl(TfrmKontokort::BilagsAdresse(faktura->url()), errorPanel);
}
