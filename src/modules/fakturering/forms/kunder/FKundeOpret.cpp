/*
 * Builds and runs the customer card, where one invoicing customer is created, edited, saved and
 * paged through. The fields are bound by property name to FKunde through pocKunde, and code that
 * changes the customer itself does so between Start and Stop of esMain, which also answers whether
 * there is anything to save or undo. VisKunde puts a customer in the card, whether it comes from
 * the constructor, a save, paging or the customer list. Gem stores the customer first and then
 * brings the account in the chart of accounts into line, guided by FTilstand and FIndlaestKonto.
 * Vis opens the card modally and hands the result back to the caller.
 */
#include "modules/fakturering/forms/kunder/FKundeOpret.h"

#include <memory>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTimer>

#include "controls/FStdTexboxDialog.h"
#include "controls/FormUtil.h"
#include "controls/Q27Colors.h"
#include "controls/Q27ControlBar.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27SpeedButton.h"
#include "controls/Q27StandardMenuer.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/fakturering/co/StamdataFaktureringStateCO.h"
#include "interfaces/fakturering/dk_kov_q27_fakturering_i.h"
#include "interfaces/generel/co/PeriodeStateCO.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/fakturering/businessclasses/BetalBetingStateCO.h"
#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"
#include "modules/fakturering/businessclasses/IndbetalMaadeStateCO.h"
#include "modules/fakturering/businessclasses/KundeSoegeParamStateCO.h"
#include "modules/fakturering/businessclasses/KundeStateCO.h"
#include "modules/fakturering/controlclasses/FakturaUtilController.h"
#include "modules/fakturering/forms/FBetalingsBetingelser.h"
#include "modules/fakturering/forms/FIndbetalMaade.h"
#include "modules/fakturering/forms/SkaermMenu.h"
#include "modules/fakturering/forms/kunder/FKundeListe.h"
#include "modules/fakturering/forms/udskrift/FAabnSkabelon.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/kasseregistrering/forms/FKontokort.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/kontoplan/businessclasses/KontoplanFacadeCO.h"
#include "modules/kontoplan/businessclasses/SupplerendeTeksterStateCO.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/ModulTjenester.h"
#include "modules/udskrifter/businessclasses/UdskriftSkabelonStateCO.h"
#include "platform/Exception.h"
#include "platform/Kalender.h"

using namespace Q27Layout;

namespace {

// Both ends belong to the reserved range: Laast holds 999999999900 to 999999999904 locked, five
// numbers in all, while 999999999905 can be edited.
constexpr qint64 kFoersteReserveredeKunde = 999999999900;
constexpr qint64 kSidsteReserveredeKunde = 999999999904;
// The largest number of 12 digits, the width given to the customer number field. Naviger starts
// one above it when it wraps backwards to the last customer.
constexpr qint64 kSidsteKundeNr = 999999999999;

// A question of the error-text table with its parameter, asked Yes/No under "Bekræft"; true for Yes.
bool KundeSpoerg(int Kode, const QStringList &Parametre = {})
{
    // The error object is only the carrier of the question. It must live until ShowError has
    // returned, and the pointer frees it on the way out. An answer other than Yes counts as No.
    const std::unique_ptr<TKOVError> spoergsmaal(TKOVError::CreateFmt(QString(), Kode, QString(), Parametre));
    spoergsmaal->SetStyle(TKOVError::QuestionStyle);
    spoergsmaal->SetTitle(QString::fromUtf8("Bekræft"));
    return SystemKlasse()->ShowError(spoergsmaal.get(), nullptr) == KOVMessageBox::IDYES;
}

// Returns a setup step for With in the layout. The length is captured by value because the
// returned function is used after this one has ended.
const auto kKundeTekst = [](int Tegn) { return [Tegn](TQ27ObjectEdit *Felt) { Felt->setMaxLength(Tegn); }; };

// The same kind of setup step for number fields: the type, the total of digits and how many of
// them are decimals. The discount percentage, for example, is given 4 digits with 2 decimals. No
// thousand separator is set, so customer, CVR and EAN numbers read as plain digits.
const auto kKundeTal = [](int Cifre, int Decimaler, TKOVNumEdit::TNumDataTypes Type) {
    return [=](TQ27ObjectNumEdit *Felt) {
        Felt->SetKOVDataType(Type);
        Felt->SetKOVCifre(Cifre);
        Felt->SetKOVDecimaler(Decimaler);
        Felt->SetKOVThousandSeparator(false);
    };
};

} // namespace

// Kunde may be null or not yet saved, and the card then opens as a new customer. The order
// matters: actions, toolbar, layout, event filters and signals come first, and the customer last,
// because VisKunde needs the controller, the session, the check boxes and the error panel.
TfrmKundeOpret::TfrmKundeOpret(QWidget *Owner, TKundeStateCO *Kunde)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmKundeOpret"));
    setWindowTitle(QStringLiteral("Opret kunde"));
    setProperty("HelpContext", HelpContext);

    // The menu comes first, since the toolbar buttons are made from its actions. Both must exist
    // before Build, which places tbKunde and mainMenu in the layout.
    OpretMenu();
    OpretVaerktoejslinie();
    const auto heltal = [](int Cifre) { return kKundeTal(Cifre, 0, TKOVNumEdit::NT_Int64); };
    Build(this,
        Column(
            {
                Widget(tbKunde),
                Row({
                    Column({
                        Group(QStringLiteral(" Kunde "),
                            Form({Field("Kun&de nr.:", Q27_CONTROL(edKundenr).Bind("kundeNr").With(heltal(12))),
                                Field("Konto nr.:", Q27_CONTROL(edkontonr).Bind("kontonummer"))}))
                            .Help(7110110),
                        Group(QStringLiteral(" Navn og adresse "),
                            Form({
                                Field("&Titel:", Q27_CONTROL(edtitel).Bind("titel").With(kKundeTekst(60))),
                                Field("Navn:", Q27_CONTROL(ednavn).Bind("navn").With(kKundeTekst(60))),
                                Field("Adresse:", Q27_CONTROL(edadresse).Bind("adresse").With(kKundeTekst(60))),
                                Field("Landsbynavn:", Q27_CONTROL(edadresse2).Bind("adresse2").With(kKundeTekst(60))),
                                Field("Post nr.:", Q27_CONTROL(edpostNummer).Bind("postNummer").With(kKundeTekst(10))),
                                Field("By:", Q27_CONTROL(edbyNavn).Bind("byNavn").With(kKundeTekst(60))),
                                Field("Land:", Q27_CONTROL(edland).Bind("land").With(kKundeTekst(60))),
                            }))
                            .Help(7110130),
                    }),
                    Column({
                        Group(QStringLiteral(" Opdateret "),
                            Form({Field("Ajour. af:", Q27_CONTROL(edajourIni).Bind("ajourIni")),
                                Field("Opret. af:", Q27_CONTROL(edopretIni).Bind("opretIni"))}))
                            .Help(7110120),
                        Group(QStringLiteral("Telefonnr mm. "),
                            Form({
                                Field("Telef&on nr. 1:",
                                    Q27_CONTROL(edtelefoNummer1).Bind("telefonNummer1").With(kKundeTekst(12))),
                                Field("Telefon nr. 2:",
                                    Q27_CONTROL(edtelefoNummer2).Bind("telefonNummer2").With(kKundeTekst(12))),
                                Field("Faxnummer:", Q27_CONTROL(edfaxNummer).Bind("faxNummer").With(kKundeTekst(12))),
                                Field("Email adresse:",
                                    Q27_CONTROL(edemailAdresse1).Bind("emailAdresse1").With(kKundeTekst(60))),
                                Field(
                                    "Webadresse:", Q27_CONTROL(edwebAdresse).Bind("webAdresse").With(kKundeTekst(60))),
                                Field("Attention:", Q27_CONTROL(edattention).Bind("attention").With(kKundeTekst(60))),
                                Field("Rabatprocent:",
                                    Q27_CONTROL(edrabatProcent)
                                        .Bind("rabatProcent")
                                        .With(kKundeTal(4, 2, TKOVNumEdit::NT_Double))),
                            }))
                            .Help(7110140),
                    }),
                }),
                Q27_CONTROL(pgsekundaer).Stretch(1),
                Row({
                    Q27_CONTROL(tsGenerel).Help(7110150).Layout(Row({
                        Group(QStringLiteral("CVR nr. mm."),
                            Form({
                                Field("CVR nr.:",
                                    Q27_CONTROL(edcvrNummer)
                                        .Bind("cvrNummer")
                                        .With(kKundeTal(8, 0, TKOVNumEdit::NT_Integer))),
                                Field("CHR nr.:",
                                    Q27_CONTROL(edchrNummer)
                                        .Bind("chrNummer")
                                        .With(kKundeTal(6, 0, TKOVNumEdit::NT_Integer))),
                                Field("Moms nr. udenlandsk:",
                                    Q27_CONTROL(edmomsnrUdenlandsk1).Bind("momsnrUdenlandsk").With(kKundeTekst(16))),
                                Field("Valutabetegnelse:",
                                    Q27_CONTROL(oedValutabetegnelse).Bind("valutaBetegnelse").With(kKundeTekst(20))),
                                Q27_CONTROL(ecbMomsBeregning).Caption("Momsberegning:").Bind("momsBeregning"),
                            })),
                        Group(QStringLiteral(" Udskriftstyper "),
                            Form({
                                Field("Faktura:", Q27_CONTROL(edUdskTypeFaktura).Bind("udsktypefakturaNavn")),
                                Field("Girokort:", Q27_CONTROL(edUdsktypeGiro).Bind("udsktypegiroNavn")),
                                Field("Tilbud:", Q27_CONTROL(edUdskTypeTilbud).Bind("udsktypetilbudNavn")),
                                Field("Kontoudtog:", Q27_CONTROL(edUdskTypeKontoudt).Bind("udsktypekontudtNavn")),
                                Field("Ordre:", Q27_CONTROL(edUdskTypeOrdre).Bind("udsktypeordreNavn")),
                            })),
                        Column({
                            Group(QStringLiteral(" Betalingsbetingelser "),
                                Form({Field(
                                    QString::fromUtf8("Vælg:"), Q27_CONTROL(edBetalBeting).Bind("betalbetingNavn"))})),
                            Group(QString::fromUtf8("Indbetalingsmåde"),
                                Form({Field(
                                    QString::fromUtf8("Vælg:"), Q27_CONTROL(edBetalMaade).Bind("indbetalmaadeNavn"))})),
                            Stretch(),
                        }),
                    })),
                    Q27_CONTROL(tsEfaktura)
                        .Layout(Row({
                            Group(QStringLiteral(" Forsendelse "),
                                Column({
                                    Q27_CONTROL(cbAnvendeFaktura).Caption("Anvend eFaktura .:").Bind("AnvendeFaktura"),
                                    Q27_CONTROL(orgModtagervalg).Bind("modtagerValg").With([](TQ27ObjectRadioGroup *G) {
                                        G->SetItems({QStringLiteral("EAN .  .  . . . . . . . :"),
                                            QStringLiteral("Anden modtager . :")});
                                    }),
                                    Q27_CONTROL(edeanNr).Bind("eanNr").With(heltal(13)),
                                    Q27_CONTROL(oedAndet).Bind("andenModtager").With(kKundeTekst(20)),
                                })),
                            Group(QStringLiteral(" Format"),
                                Column(
                                    {Q27_CONTROL(orgFormat).Bind("forsendelseValg").With([](TQ27ObjectRadioGroup *G) {
                                        G->SetItems({QStringLiteral("OIOUBL"), QStringLiteral("EDIFACT")});
                                    })})),
                            Group(QStringLiteral(" Supplerende  EAN-oplysninger"),
                                Form({Field("Blanket .:",
                                          Q27_CONTROL(oedBlanketEANNr).Bind("blanketEANnr").With(heltal(13))),
                                    Field("Levering . :", Q27_CONTROL(oeLevering).Bind("levering").With(heltal(13)))})),
                        })),
                    Q27_CONTROL(tsKundetekst).Help(7110170).Layout(Column({Q27_CONTROL(meNotat).Bind("notat")})),
                    Q27_CONTROL(tsLeveringsadresse)
                        .Help(7110180)
                        .Layout(Row({
                            Group(QStringLiteral(" Leveringsadresse 1 "),
                                Form({Field("Navn:",
                                          Q27_CONTROL(edlevAdr1Navn).Bind("levAdr1Navn").With(kKundeTekst(60))),
                                    Field("Adresse:",
                                        Q27_CONTROL(edlevAdr1Adresse).Bind("levAdr1Adresse").With(kKundeTekst(60))),
                                    Field("Landsbynavn:",
                                        Q27_CONTROL(edlevAdr1Adresse2).Bind("levAdr1Adresse2").With(kKundeTekst(60))),
                                    Field("Post nr.:",
                                        Q27_CONTROL(edlevAdr1postnr).Bind("levAdr1postnr").With(kKundeTekst(10))),
                                    Field("By:", Q27_CONTROL(edlevAdr1by).Bind("levAdr1by").With(kKundeTekst(60))),
                                    Q27_CONTROL(cbAktiv1).Caption("Aktiv")})),
                            Group(QStringLiteral(" Leveringsadresse 2 "),
                                Form({Field("Navn:",
                                          Q27_CONTROL(edlevAdr2Navn).Bind("levAdr2Navn").With(kKundeTekst(60))),
                                    Field("Adresse:",
                                        Q27_CONTROL(edlevAdr2Adresse).Bind("levAdr2Adresse").With(kKundeTekst(60))),
                                    Field("Landsbynavn:",
                                        Q27_CONTROL(edlevAdr2Adresse2).Bind("levAdr2Adresse2").With(kKundeTekst(60))),
                                    Field("Post nr.:",
                                        Q27_CONTROL(edlevAdr2postnr).Bind("levAdr2postnr").With(kKundeTekst(10))),
                                    Field("By:", Q27_CONTROL(edlevAdr2by).Bind("levAdr2by").With(kKundeTekst(60))),
                                    Q27_CONTROL(cbAktiv2).Caption("Aktiv")})),
                            Group(QStringLiteral(" Leveringsadresse 3"),
                                Form({Field("Navn:",
                                          Q27_CONTROL(edlevAdr3Navn).Bind("levAdr3Navn").With(kKundeTekst(60))),
                                    Field("Adresse:",
                                        Q27_CONTROL(edlevAdr3Adresse).Bind("levAdr3Adresse").With(kKundeTekst(60))),
                                    Field("Landsbynavn:",
                                        Q27_CONTROL(edlevAdr3Adresse2).Bind("levAdr3Adresse2").With(kKundeTekst(60))),
                                    Field("Post nr.:",
                                        Q27_CONTROL(edlevAdr3postnr).Bind("levAdr3postnr").With(kKundeTekst(10))),
                                    Field("By:", Q27_CONTROL(edlevAdr3by).Bind("levAdr3by").With(kKundeTekst(60))),
                                    Q27_CONTROL(cbAktiv3).Caption("Aktiv")})),
                        })),
                }),
                Q27_CONTROL(fmErrorPanel1).Help(TfmErrorPanel::PanelHelpContext),
                Row({Stretch(), Q27_CONTROL(btnAnnuller).Caption("Ann&uller").NoAutoDefault(),
                    Q27_CONTROL(btnOverfoer).Caption(QString::fromUtf8("Ov&erfør")).NoAutoDefault(),
                    Q27_CONTROL(btnNaeste).Caption(QString::fromUtf8("N&æste")).NoAutoDefault(),
                    Q27_CONTROL(btnForrige).Caption(QString::fromUtf8("Vis foregående")).NoAutoDefault()}),
            })
            .MenuBar(mainMenu),
        {Q27_CONTROLLER(pocKunde).Class<TKundeStateCO>().Session(Q27_SESSION(esMain))});
    fmErrorPanel1->SkjulPanel();
    // The pages were created and filled as part of the layout above. addTab now moves them into
    // the tab widget, which becomes their parent, and the order of these calls is the order of the
    // tabs.
    pgsekundaer->addTab(tsGenerel, QStringLiteral("&Generel"));
    pgsekundaer->addTab(tsEfaktura, QStringLiteral("eF&aktura"));
    pgsekundaer->addTab(tsKundetekst, QStringLiteral("&Kundetekst"));
    pgsekundaer->addTab(tsLeveringsadresse, QStringLiteral("&Leveringsadresse"));
    pgsekundaer->setCurrentWidget(tsGenerel);
    // Set after Build so that it is the last word on the length: 13 characters for the 12 digits
    // of the customer number, and 14 for the 13 digits of the EAN number below.
    edKundenr->setMaxLength(13);
    edeanNr->setMaxLength(14);

    // Read-only rather than disabled, so that the layout, terms and payment fields can still take
    // the focus, which FormKeyDown needs to open their chooser on F4. The casts give the differing
    // control types one common type for the list.
    for (QLineEdit *laast : {static_cast<QLineEdit *>(edajourIni), static_cast<QLineEdit *>(edopretIni),
             static_cast<QLineEdit *>(edUdskTypeFaktura), static_cast<QLineEdit *>(edUdsktypeGiro),
             static_cast<QLineEdit *>(edUdskTypeTilbud), static_cast<QLineEdit *>(edUdskTypeKontoudt),
             static_cast<QLineEdit *>(edUdskTypeOrdre), static_cast<QLineEdit *>(edBetalBeting),
             static_cast<QLineEdit *>(edBetalMaade)})
        laast->setReadOnly(true);
    // The two initials open no chooser, so they are taken out of the tab order altogether by being
    // disabled.
    edajourIni->setEnabled(false);
    edopretIni->setEnabled(false);
    // The fields that open a chooser with F4.
    for (QWidget *vaelger : {static_cast<QWidget *>(edKundenr), static_cast<QWidget *>(edkontonr),
             static_cast<QWidget *>(edBetalBeting), static_cast<QWidget *>(edUdskTypeFaktura),
             static_cast<QWidget *>(edBetalMaade), static_cast<QWidget *>(edUdsktypeGiro),
             static_cast<QWidget *>(edUdskTypeTilbud), static_cast<QWidget *>(edUdskTypeKontoudt),
             static_cast<QWidget *>(edUdskTypeOrdre), static_cast<QWidget *>(oedValutabetegnelse)}) {
        // The palette is copied, changed and set back, so the colours other than the background
        // stay as the field had them.
        QPalette farve = vaelger->palette();
        farve.setColor(QPalette::Base, QColor(0xD2, 0xE1, 0xF6));
        vaelger->setPalette(farve);
    }
    // eventFilter records the text of these fields when they are entered. On leaving, the postal
    // code and town fields look up their counterpart and the EAN field is checked.
    for (QLineEdit *felt : {static_cast<QLineEdit *>(edpostNummer), static_cast<QLineEdit *>(edbyNavn),
             static_cast<QLineEdit *>(edlevAdr1postnr), static_cast<QLineEdit *>(edlevAdr1by),
             static_cast<QLineEdit *>(edlevAdr2postnr), static_cast<QLineEdit *>(edlevAdr2by),
             static_cast<QLineEdit *>(edlevAdr3postnr), static_cast<QLineEdit *>(edlevAdr3by),
             static_cast<QLineEdit *>(edeanNr)})
        felt->installEventFilter(this);
    // Entering the title or the name is the moment when ForeslaaNavn may fill in the name from the
    // account.
    for (QWidget *navnGruppe : {static_cast<QWidget *>(edtitel), static_cast<QWidget *>(ednavn)})
        navnGruppe->installEventFilter(this);

    const QCheckBox *aktive[] = {cbAktiv1, cbAktiv2, cbAktiv3};
    // clicked is sent for the user's own clicks only. With toggled, the setChecked calls in
    // VisLeveringsAdresse would come back into AktivLevering. The addresses are numbered from 1,
    // hence i + 1.
    for (int i = 0; i < 3; ++i)
        connect(aktive[i], &QCheckBox::clicked, this, [this, i](bool Til) { AktivLevering(i + 1, Til); });
    VisRaekkefejl(esMain, fmErrorPanel1);
    connect(btnAnnuller, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    connect(btnOverfoer, &QPushButton::clicked, this, [this] { Overfoer(); });
    connect(btnNaeste, &QPushButton::clicked, this, [this] { Naviger(true); });
    connect(btnForrige, &QPushButton::clicked, this, [this] { Naviger(false); });

    // A saved customer opens for editing. Its account number is remembered so that Gem can tell
    // whether the user has moved the customer to another account. The account text is compared
    // last, since that reads FKunde and may put a question to the user.
    if (Kunde && ErGemt(Kunde)) {
        VisKunde(Kunde);
        FTilstand = Ret;
        FIndlaestKonto = Kunde->kontonummer()->AsInteger();
        SetFirstControl(ednavn);
        KontrollerKontoTekst();
    } else {
        // Passes on null or the caller's unsaved customer. VisKunde creates one when there is none
        // and fills in the defaults.
        VisKunde(Kunde);
        FTilstand = Ny;
    }
    // Without the right to update, UpdateControlStates disables the name and number fields. The
    // payment terms field is not among those it disables, so it can take the focus instead.
    if (!Opdateringsret())
        SetFirstControl(edBetalBeting);
}

TfrmKundeOpret::~TfrmKundeOpret()
{
    // The controller lets go of the customer before the card's reference is released, so that the
    // bound fields are not left pointing at a freed object.
    pocKunde->SetObject(nullptr);
    TKOVForretningsKlasse::Free(FKunde);
    TKOVForretningsKlasse::Free(FStamdata);
}

void GemKunde(int SysNr, TKundeStateCO *Kunde)
{
    // The screen holds only this customer: those the server holds before the save are read first, so that a lost
    // answer takes none of them for the new one.
    TFaktureringFacadeCO *facade = SystemKlasse()->faktureringFacade();
    // Three steps are handed over: reading the customers that exist before the save, the save
    // itself, and the lookup that uses the first answer to recognise whether this customer was
    // stored.
    GemEnGang(
        Kunde, [&] { return facade->kunderFoer(SysNr, Kunde); }, [&] { facade->saveKunde(SysNr, Kunde); },
        [&](const QSet<QString> &Foer) { return facade->kundeGemt(SysNr, Kunde, Foer); });
}

// Each action is kept in a member because the toolbar reuses it and UpdateControlStates switches
// several of them on and off. An action disabled there does not react to its shortcut either.
void TfrmKundeOpret::OpretMenu()
{
    mainMenu = TSkaermMenu::Menulinje(this);
    const auto menu
        = [this](const char *Navn, const QString &Caption) { return TSkaermMenu::Hovedmenu(mainMenu, Navn, Caption); };
    menu("mniMenu", QStringLiteral("&Menu"))->setEnabled(false);
    QMenu *rediger = menu("mniRediger", QString::fromUtf8("&Redigér"));
    mniNy = Handling(this, "mniNy")
                .Dialog()
                .Caption(QStringLiteral("&Ny kunde"))
                .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y))
                .Menu(rediger)
                .IFormen()
                .Kald([this] { NyKunde(); });
    mniFortryd = Handling(this, "mniFortryd")
                     .Caption(QStringLiteral("&Fortryd"))
                     .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z))
                     .Menu(rediger)
                     .IFormen()
                     .Kald([this] { Fortryd(); });
    QMenu *vis = menu("mniVis", QStringLiteral("&Vis"));
    mniViskontokort = TSkaermMenu::VisKontokort(this, vis, "mniViskontokort", [this] { VisKontokort(); });
    mniVisToolbar = TSkaermMenu::VisVaerktoejslinie(this, vis);
    QMenu *funktioner = menu("mniFunktioner", QStringLiteral("&Funktioner"));
    mniKundeliste = Handling(this, "mniKundeliste")
                        .Dialog()
                        .Caption(QStringLiteral("K&undeliste..."))
                        .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_L))
                        .Menu(funktioner)
                        .IFormen()
                        .Kald([this] {
                            // A shortcut does not move the focus, so the active field is brought
                            // up to date first. VaelgKundeliste builds its search from FKunde and
                            // not from the text in the fields.
                            OpdaterAktivtFelt(pocKunde);
                            VaelgKundeliste();
                        });
    mniRegnemaskine = TSkaermMenu::Regnemaskine(this, funktioner);
    mniGemkunde
        = Handling(this, "mniGemkunde")
              .Dialog()
              .Caption(QStringLiteral("Gem kunde"))
              .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_M))
              .Menu(funktioner)
              .IFormen()
              .Kald([this] {
                  // UpdateControlStates keeps this action disabled while nothing has changed, so
                  // arriving here without changes is a programming error and is raised as one. Ny
                  // and Fortryd guard themselves in the same way.
                  if (!esMain->HasChanges())
                      throw Exception(QString::fromUtf8("Gem må ikke kunne kaldes når der ikke er ændret noget"));
                  Gem();
              });
    mniKontoplan = Handling(this, "mniKontoplan")
                       .Caption(QStringLiteral("&Kontoplan..."))
                       .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_K))
                       .Menu(funktioner)
                       .IFormen()
                       .Kald([this] { VaelgKonto(); });
    mniBetalingsbetingelser = Handling(this, "mniBetalingsbetingelser")
                                  .Dialog()
                                  .Caption(QStringLiteral("&Betalingsbetingelser..."))
                                  .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_E))
                                  .Menu(funktioner)
                                  .IFormen()
                                  .Kald([this] { VaelgBetalingsBetingelse(); });
    mniIndbetalingsmaader = Handling(this, "mniIndbetalingsmaader")
                                .Dialog()
                                .Caption(QString::fromUtf8("&Indbetalingsmåder..."))
                                .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_I))
                                .Menu(funktioner)
                                .IFormen()
                                .Kald([this] { VaelgIndbetalingsMaade(); });
    QMenu *opsaetning = menu("mniOpsaetning", QString::fromUtf8("&Opsætning"));
    QMenu *hjaelp = menu("mniHjaelp", QString::fromUtf8("&Hjælp"));
    StandardMenuer(this, opsaetning, hjaelp,
        {.HjaelpSkaerm = {"mniFormHjaelp", QString::fromUtf8("H&jælp til kunde")}, .HelpContext = HelpContext});
}

// Needs the actions made by OpretMenu, since each button is tied to one. The shortcut label of the
// customer list is kept as a control of its own, so that UpdateControlStates can grey it together
// with its action.
void TfrmKundeOpret::OpretVaerktoejslinie()
{
    tbKunde = TSkaermMenu::Vaerktoejslinie(this, "tbKunde", mniVisToolbar);
    Build(tbKunde,
        Genvejsknapper(
            {{Q27_CONTROL(sbNy), mniNy, QStringLiteral("Ny kunde"), QStringLiteral("Ctrl+Y")},
                {Q27_CONTROL(sbGemkunde), mniGemkunde, QStringLiteral("Gem kunde"), QStringLiteral("Ctrl+M")},
                {Q27_CONTROL(sbFortryd), mniFortryd, QStringLiteral("Fortryd"), QStringLiteral("Ctrl+Z")},
                {Q27_CONTROL(sbKontoplan), mniKontoplan, QStringLiteral("Kontoplan..."), QStringLiteral("Ctrl+K")},
                {Q27_CONTROL(sbKundeliste), mniKundeliste, QStringLiteral("Kundeliste..."),
                    Q27_CONTROL(lblKundeliste).Caption(QStringLiteral("Ctrl+L"))},
                {Q27_CONTROL(sbBetalingsbetingelser), mniBetalingsbetingelser,
                    QStringLiteral("Betalingsbetingelser..."), QStringLiteral("Ctrl+E")},
                {Q27_CONTROL(sbIndbetalingsmaader), mniIndbetalingsmaader, QString::fromUtf8("Indbetalingsmåder..."),
                    QStringLiteral("Ctrl+I")}})
            .Margins(2)
            .Spacing(4));
}

// Asked for anew on each call and not stored in the card, so server calls use the member that is
// current at that moment.
int TfrmKundeOpret::SysNr() const
{
    return SystemKlasse()->aktueltMedlemSystemNummer();
}

TKundeStateCO *TfrmKundeOpret::Kunde() const
{
    // Borrowed: no reference is added for the caller, and the pointer is replaced whenever
    // VisKunde shows another customer.
    return FKunde;
}

// A miscellaneous customer, or one whose number lies in the reserved range, is locked whatever
// rights the user has. Without a customer the answer is false.
bool TfrmKundeOpret::Laast() const
{
    return FKunde
        && (FKunde->diverseKunde()
            || (FKunde->kundeNr() >= kFoersteReserveredeKunde && FKunde->kundeNr() <= kSidsteReserveredeKunde));
}

// Both conditions are needed for editing: the user's right and a customer that is not locked.
// UpdateControlStates and VaelgKonto go by this answer.
bool TfrmKundeOpret::Redigerbar() const
{
    return Opdateringsret() && !Laast();
}

// Replaces the customer of the card and keeps a reference of its own, so the caller still has to
// release the one it holds. Null gives a new, empty customer. FTilstand is left alone here and is
// the caller's to set.
void TfrmKundeOpret::VisKunde(TKundeStateCO *Ny)
{
    TKundeStateCO *kunde = Ny;
    // The new reference is taken before the old one is released. Gem passes the customer already
    // shown, and in the opposite order the last reference to it could be dropped just before it is
    // used.
    if (kunde)
        kunde->IncRefCount();
    else
        kunde = CreateNew<TKundeStateCO>();
    TKOVForretningsKlasse::Free(FKunde);
    FKunde = kunde;
    pocKunde->SetObject(kunde);
    // The defaults need the server. When fetching them fails, the message is shown and the card
    // still opens, with whatever defaults were set before the failure.
    try {
        if (!ErGemt(kunde))
            SaetStandardvaerdier(kunde);
    } catch (const std::exception &e) {
        QMessageBox::information(this, windowTitle(), QString::fromUtf8(e.what()));
    }
    // Only 1, 2 and 3 name a delivery address. Another value, such as 0 on a customer where none
    // was chosen, becomes 1, so the first address is shown as active.
    if (kunde->levAdrAktivNr() < 1 || kunde->levAdrAktivNr() > 3)
        kunde->SetlevAdrAktivNr(1);
    VisLeveringsAdresse();
    // Given to the controller once more, now that the defaults and the delivery address number are
    // in place.
    pocKunde->SetObject(kunde);
}

// Fills an unsaved customer with an account number, the property's print layouts, terms of payment
// and method of payment. Each source that gives no answer is skipped and leaves its properties as
// they were. VisKunde catches what is thrown from here.
void TfrmKundeOpret::SaetStandardvaerdier(TKundeStateCO *Kunde)
{
    TBetalBetingStateCO *beting = TFakturaUtilController::HentBetalBeting(QString());
    TIndbetalMaadeStateCO *maade = TFakturaUtilController::HentIndbetalMaade(QString());
    // Releases both objects however the method is left from here on, also when a server call below
    // throws.
    const auto frigiv = qScopeGuard([beting, maade] {
        TKOVForretningsKlasse::Free(beting);
        TKOVForretningsKlasse::Free(maade);
    });
    esMain->Start();
    // Declared after the guard above and therefore run before it: the session is stopped first and
    // the fetched objects are released afterwards.
    const auto stop = qScopeGuard([this] { esMain->Stop(); });
    int konto = 0;
    KaldOgVisFejl(fmErrorPanel1,
        [this, &konto] {
            konto = MedGenforsoeg(
                [this] { return SystemKlasse()->faktureringFacade()->findNaesteKundeKontoNr(SysNr()); });
        },
        {.Bip = true});
    // The answer -1 means that no number was found. The user is warned and the customer gets
    // ReserveKonto, so the account field is not left holding -1.
    if (konto == -1) {
        VisFejl(fmErrorPanel1, AdvarselIngenKonto, TFejlVisning{.Ryd = true, .Som = TfmErrorPanel::tyAdvarsel});
        konto = ReserveKonto;
    }
    TQ27KontoNr nummer;
    nummer.SetAsInteger(konto);
    Kunde->Setkontonummer(&nummer);
    // Fetched once and kept until the card closes, so starting several new customers in a row asks
    // the server for these settings only the first time.
    if (!FStamdata)
        FStamdata
            = MedGenforsoeg([this] { return SystemKlasse()->faktureringFacade()->hentStamdataFakturering(SysNr()); });
    // Identifier and name of a layout are set in pairs: the bound field shows the name, while the
    // identifier is what points to the layout. Changing one without the other would make the card
    // show something else than it saves.
    if (FStamdata) {
        Kunde->Setudsktypefakturaidx(FStamdata->fakturaUdskLayoutIdx());
        Kunde->SetudsktypefakturaNavn(FStamdata->fakturaUdskLayoutNavn());
        Kunde->Setudsktypegiroidx(FStamdata->girokortUdskLayoutIdx());
        Kunde->SetudsktypegiroNavn(FStamdata->girokortUdskLayoutNavn());
        Kunde->Setudsktypetilbudidx(FStamdata->tilbudUdskLayoutIdx());
        Kunde->SetudsktypetilbudNavn(FStamdata->tilbudUdskLayoutNavn());
        Kunde->Setudsktypekontudtidx(FStamdata->kontoudtogUdskLayoutIdx());
        Kunde->SetudsktypekontudtNavn(FStamdata->kontoudtogUdskLayoutNavn());
        Kunde->Setudsktypeordreidx(FStamdata->ordreUdskLayoutIdx());
        Kunde->SetudsktypeordreNavn(FStamdata->ordreUdskLayoutNavn());
    }
    if (beting) {
        Kunde->Setbetalbetingidx(beting->ObjectID());
        Kunde->SetbetalbetingNavn(beting->navn());
        Kunde->Setbetalbetingniveau(beting->niveau());
    }
    if (maade) {
        Kunde->Setindbetalmaadeidx(maade->ObjectID());
        Kunde->SetindbetalmaadeNavn(maade->navn());
    }
}

// The three check boxes are not bound to a property, so they must be set by hand whenever
// levAdrAktivNr may have changed: after a new customer, a click or an undo. With the value 2 only
// the second is ticked, and with -1 none.
void TfrmKundeOpret::VisLeveringsAdresse()
{
    const int aktiv = FKunde ? FKunde->levAdrAktivNr() : 0;
    cbAktiv1->setChecked(aktiv == 1);
    cbAktiv2->setChecked(aktiv == 2);
    cbAktiv3->setChecked(aktiv == 3);
}

// Nr is 1 to 3. Ticking a box makes that address the active one, and clearing it stores -1 for
// none. Redrawing all three boxes is what makes them exclusive: ticking 3 while 1 is active stores
// 3 and clears box 1.
void TfrmKundeOpret::AktivLevering(int Nr, bool Til)
{
    esMain->Start();
    FKunde->SetlevAdrAktivNr(Til ? Nr : -1);
    esMain->Stop();
    VisLeveringsAdresse();
}

// Saves the customer and then its account. True means that the customer is stored; it says nothing
// about the account, whose errors are shown in the panel. On false the changes are still pending,
// and callers such as Overfoer and Naviger stay on the card.
bool TfrmKundeOpret::Gem()
{
    fmErrorPanel1->RydFejl();
    // Done before the customer is read, so that text typed in the field that still has the focus
    // is part of the save.
    OpdaterAktivtFelt(pocKunde);
    TKundeStateCO *kunde = FKunde;
    // An EAN number on a customer who does not use eFaktura is allowed, but only after a Yes. On
    // No nothing has been sent to the server.
    if (!kunde->AnvendeFaktura() && kunde->eanNr() > 0 && !KundeSpoerg(SpoergEanUdenEfaktura))
        return false;
    const bool gemt = KaldOgVisFejl(fmErrorPanel1,
        [this, kunde] {
            const TTimeglas timeglas;
            GemKunde(SysNr(), kunde);
        },
        {.Ryd = true, .Obj = kunde, .Bip = true, .KastUdenFejl = false});
    if (!gemt)
        return false;
    // Only now, after the server has accepted the customer, are the changes made final. Committed
    // earlier, a refused save could no longer be undone or recognised as unsaved.
    esMain->Commit();
    const int konto = kunde->kontonummer()->AsInteger();
    // A new customer, or one moved to another account, needs that account created or taken over.
    // With an unchanged number, such as 220100 both when loaded and now, it is enough to compare
    // the texts.
    if (FTilstand == Ny || konto != FIndlaestKonto)
        OpretKonto();
    else
        KontrollerKontoTekst();
    // Updated after the comparison above, which needs the old values. From here on the card holds
    // a saved customer, and the next save is measured against this account number.
    FIndlaestKonto = konto;
    FTilstand = Ret;
    VisKunde(kunde);
    return true;
}

// Gets the account of the customer's number. Null is returned when the number is not above 0 or no
// account was found. An account that is returned belongs to the caller, who must release it.
TKontoStateCO *TfrmKundeOpret::HentKonto()
{
    const int konto = FKunde->kontonummer()->AsInteger();
    if (konto <= 0)
        return nullptr;
    TKontoStateCO *fundet = nullptr;
    KaldOgVisFejl(fmErrorPanel1,
        [this, konto, &fundet] {
            // The number is split into main account and specification by its last two digits:
            // 220105 becomes 2201 and 5.
            fundet = MedGenforsoeg(
                [&] { return SystemKlasse()->kontoplanFacade()->hentEjdKonto(konto / 100, konto % 100, SysNr()); });
        },
        {.Bip = true, .KastUdenFejl = false});
    // The server answers an empty account for a number the chart does not have.
    if (fundet && fundet->ObjectID().isEmpty()) {
        TKOVForretningsKlasse::Free(fundet);
        return nullptr;
    }
    return fundet;
}

// Offers to rename the account when its text no longer matches the customer's name. Nothing is
// asked when there is no account or the texts agree, and nothing is changed on a No.
void TfrmKundeOpret::KontrollerKontoTekst()
{
    TKontoStateCO *konto = HentKonto();
    const auto frigiv = qScopeGuard([konto] { TKOVForretningsKlasse::Free(konto); });
    // The account holds the name cut to its length: a longer name is the same when its start is.
    const QString navn = FKunde->navn().left(KontoTekstLaengde);
    if (!konto || konto->tekstKontoplan() == navn)
        return;
    // The question shows the account's whole present text, with each supplementary line on a line
    // of its own, so the user can see what is about to be replaced.
    QString parameter = konto->tekstKontoplan();
    if (const TSupplerendeTeksterStateCO *tekster = konto->supplerendeTekst())
        for (const QString &linie : tekster->linier())
            parameter += QStringLiteral(" \r\n") + linie;
    if (!KundeSpoerg(SpoergKontoTekst, {parameter}))
        return;
    konto->SettekstKontoplan(navn);
    konto->SettekstKontoplanNiv(QLatin1Char('*'));
    GemKonto(konto);
}

// Makes sure that the customer's number has an account bearing the customer's name. A missing
// account is created, one with the same text is saved again without a question, and one with
// another text is changed only after a Yes.
void TfrmKundeOpret::OpretKonto()
{
    TKontoStateCO *konto = HentKonto();
    // Captured by reference because konto may be null here and be given a new object further down.
    // A copy of the pointer would leave that new account unreleased.
    const auto frigiv = qScopeGuard([&konto] { TKOVForretningsKlasse::Free(konto); });
    const QString navn = FKunde->navn().left(KontoTekstLaengde);
    // An account of another text is the chart's own: it takes the customer's name only when the user says so.
    if (konto && konto->tekstKontoplan() != navn && !KundeSpoerg(SpoergKontoTekst, {konto->tekstKontoplan()}))
        return;
    if (!konto)
        konto = CreateNew<TKontoStateCO>();
    const int nummer = FKunde->kontonummer()->AsInteger();
    konto->SetsystemNummer(SysNr());
    TQ27KontoNr kontonummer;
    kontonummer.SetAsInteger(nummer);
    // The number is stored both whole and in its two parts, and these must agree: 220100 gives
    // main account 2201 and specification 0, the same split as HentKonto uses for its lookup.
    konto->Setkontonummer(&kontonummer);
    konto->SetkontoGrundkonto(nummer / 100);
    konto->SetkontoSpecifikation(nummer % 100);
    konto->SettekstKontoplan(navn);
    konto->SetanvendtKode(true);
    konto->SettekstKontoplanNiv(QLatin1Char('*'));
    GemKonto(konto);
}

// Saves an account and shows what went wrong. Errors arrive in two ways: as exceptions, which
// KaldOgVisFejl handles, and as a list in fejl, which is looked at after the call. The caller
// keeps ownership of Konto.
void TfrmKundeOpret::GemKonto(TKontoStateCO *Konto)
{
    TMultiError *fejl = nullptr;
    KaldOgVisFejl(fmErrorPanel1,
        [Konto, &fejl] {
            // A new account whose answer was lost is looked for before the save goes again: its repeat would be
            // refused as an account of the same number. The account of its number the property sees is read first
            // and is not taken for it.
            GemEnGang(
                Konto, [Konto] { return SystemKlasse()->kontoplanFacade()->KontiFoer(QLatin1Char('E'), Konto); },
                [Konto, &fejl] {
                    SystemKlasse()->kontoplanFacade()->SaveKonto(QLatin1Char('E'), Konto, true, true, fejl);
                },
                [Konto](const QSet<QString> &Foer) {
                    return SystemKlasse()->kontoplanFacade()->KontoGemt(QLatin1Char('E'), Konto, Foer);
                });
        },
        {.Obj = Konto, .Bip = true, .KastUdenFejl = false});
    // Takes over the error list that the call may have left, so it is released after it has been
    // shown. When no list was made the pointer is null, and nothing is shown or deleted.
    const std::unique_ptr<TMultiError> frigiv(fejl);
    if (fejl && fejl->Count() > 0)
        VisFejl(fmErrorPanel1, fejl, TFejlVisning{.Bip = true});
}

// Fills an empty name with the text of the chosen account. It applies only to a new customer with
// an account number above 0, and a name already typed is never overwritten; a name of blanks
// counts as empty.
void TfrmKundeOpret::ForeslaaNavn()
{
    if (FTilstand != Ny || !ednavn->text().trimmed().isEmpty() || FKunde->kontonummer()->AsInteger() <= 0)
        return;
    TKontoStateCO *konto = HentKonto();
    const auto frigiv = qScopeGuard([konto] { TKOVForretningsKlasse::Free(konto); });
    if (konto)
        ednavn->setText(konto->tekstKontoplan());
}

void TfrmKundeOpret::NyKunde()
{
    if (esMain->HasChanges() || FTilstand == Ny)
        throw Exception(QString::fromUtf8(
            "Ny må ikke kunne kaldes når der er ændret i billedet, eller vi er i gang med en ny kunde"));
    // Null makes VisKunde create the customer with its defaults. FTilstand is then set to new, so
    // the next save goes through OpretKonto even if the account number is the one last loaded.
    VisKunde(nullptr);
    FTilstand = Ny;
}

void TfrmKundeOpret::Fortryd()
{
    if (!esMain->HasChanges())
        throw Exception(QString::fromUtf8("Fortryd må ikke kunne kaldes når der ikke er ændret noget"));
    // The bound properties are rolled back by the session. The check boxes of the delivery
    // addresses are not bound and have to be redrawn from the restored number.
    esMain->Rollback();
    VisLeveringsAdresse();
}

// Closes the card with the customer as its result. A new customer is saved even when nothing has
// been typed, as it does not yet exist on the server. Vis recognises mrOk and hands the customer
// on.
void TfrmKundeOpret::Overfoer()
{
    fmErrorPanel1->RydFejl();
    OpdaterAktivtFelt(pocKunde);
    // A customer that is not saved is not handed on: the card stays open with it.
    if ((esMain->HasChanges() || FTilstand == Ny) && !Gem())
        return;
    done(Q27ModalResult::mrOk);
}

// Shows the next or the previous customer by number. Pending changes are saved first, and if that
// does not succeed the card stays where it is.
void TfrmKundeOpret::Naviger(bool Fremad)
{
    // A call that arrives while another is still running is dropped, so that two moves cannot save
    // and replace the customer at the same time. The guard below clears the flag on each way out,
    // also after an exception.
    if (FNavigerer)
        return;
    FNavigerer = true;
    const TTimeglas timeglas;
    const auto slut = qScopeGuard([this] { FNavigerer = false; });
    OpdaterAktivtFelt(pocKunde);
    if (esMain->HasChanges() && !Gem())
        return;
    fmErrorPanel1->RydFejl();
    // Asks for a single customer, counted from the number Fra in the chosen direction. The search
    // object is released as soon as the answer is there.
    const auto find = [this, Fremad](qint64 Fra) {
        TKundeSoegeParamStateCO *soeg = CreateNew<TKundeSoegeParamStateCO>();
        const auto frigiv = qScopeGuard([soeg] { soeg->Free(); });
        soeg->SetsysNr(SysNr());
        soeg->Setoffset(Fra);
        soeg->Setfremad(Fremad);
        soeg->Setantal(1);
        return MedGenforsoeg([soeg] { return SystemKlasse()->faktureringFacade()->findKunder(soeg); });
    };
    // An unsaved customer has no place in the order, so the search starts from 0: forwards that
    // leads to the first customer, and backwards the wrap below leads to the last.
    const qint64 fra = ErGemt(FKunde) && FKunde->kundeNr() > 0 ? FKunde->kundeNr() : 0;
    TKOVObjectList *svar = nullptr;
    // Captured by reference, since svar may be emptied and filled again by the second search. The
    // guard then releases the list that is current at the end.
    const auto frigivSvar = qScopeGuard([&svar] { FreeAndNilObjectList(svar); });
    if (!KaldOgVisFejl(fmErrorPanel1, [&] { svar = find(fra); }))
        return;
    // Past the last customer the first one follows, before the first the last.
    if (svar && svar->Count() == 0) {
        FreeAndNilObjectList(svar);
        // The wrap starts just outside the possible numbers: -1 when going forwards and
        // 1000000000000 when going backwards, so that neither the first nor the last customer is
        // left out.
        if (!KaldOgVisFejl(fmErrorPanel1, [&] { svar = find(Fremad ? -1 : kSidsteKundeNr + 1); }))
            return;
    }
    if (svar && svar->Count() == 1)
        VisKunde(static_cast<TKundeStateCO *>(svar->Objects(0)));
    esMain->Rollback();
}

// Identifier, name and level describe the same terms and are replaced together in one session, so
// that an undo takes all three back. Cancelling the chooser leaves the customer untouched.
void TfrmKundeOpret::VaelgBetalingsBetingelse()
{
    TBetalBetingStateCO *valgt = nullptr;
    if (!TfrmBetalingsBetingelser::Vaelg(this, valgt, true))
        return;
    const auto frigiv = qScopeGuard([valgt] { valgt->Free(); });
    esMain->Start();
    FKunde->Setbetalbetingidx(valgt->ObjectID());
    // The field shows only the name, so terms without one are shown as "Ukendt" and not as an
    // empty field that looks as if nothing was chosen.
    FKunde->SetbetalbetingNavn(valgt->navn().isEmpty() ? QStringLiteral("Ukendt") : valgt->navn());
    FKunde->Setbetalbetingniveau(valgt->niveau());
    esMain->Stop();
}

void TfrmKundeOpret::VaelgIndbetalingsMaade()
{
    TIndbetalMaadeStateCO *valgt = nullptr;
    if (!TfrmIndbetalMaade::Vaelg(this, valgt, true))
        return;
    const auto frigiv = qScopeGuard([valgt] { valgt->Free(); });
    esMain->Start();
    FKunde->Setindbetalmaadeidx(valgt->ObjectID());
    // The text shown is that of the method's type and not the name of the method itself.
    FKunde->SetindbetalmaadeNavn(TIndbetalMaadeStateCO::GetTypeTekst(valgt->indbetalMaadeType()));
    esMain->Stop();
}

// One chooser serves all five printouts. Type limits what is offered and then decides which pair
// of identifier and name is set. A type outside the five would change nothing, so a new kind of
// printout needs a branch here as well as a field in FormKeyDown.
void TfrmKundeOpret::VaelgSkabelon(const QString &Type)
{
    TUdskriftSkabelonStateCO *skabelon = nullptr;
    if (!TfrmAabnSkabelon::Kald(this, skabelon, Type, false, QString::fromUtf8("Ov&erfør")))
        return;
    const auto frigiv = qScopeGuard([skabelon] { skabelon->Free(); });
    using namespace fakturering;
    const QString id = skabelon->ObjectID();
    const QString navn = skabelon->AsPresentation();
    esMain->Start();
    if (Type == UDSKTYPE_FAKTURA) {
        FKunde->Setudsktypefakturaidx(id);
        FKunde->SetudsktypefakturaNavn(navn);
    } else if (Type == UDSKTYPE_GIRO) {
        FKunde->Setudsktypegiroidx(id);
        FKunde->SetudsktypegiroNavn(navn);
    } else if (Type == UDSKTYPE_TILBUD) {
        FKunde->Setudsktypetilbudidx(id);
        FKunde->SetudsktypetilbudNavn(navn);
    } else if (Type == UDSKTYPE_KONTOUDTOG) {
        FKunde->Setudsktypekontudtidx(id);
        FKunde->SetudsktypekontudtNavn(navn);
    } else if (Type == UDSKTYPE_ORDRE) {
        FKunde->Setudsktypeordreidx(id);
        FKunde->SetudsktypeordreNavn(navn);
    }
    esMain->Stop();
}

// Opens the customer list with a search filled in from the current card, so that what has been
// typed, such as a name or a town, can be used to find an existing customer.
void TfrmKundeOpret::VaelgKundeliste()
{
    TKundeSoegeParamStateCO *soeg = CreateNew<TKundeSoegeParamStateCO>();
    const auto frigiv = qScopeGuard([soeg] { soeg->Free(); });
    soeg->SetkundeNr(FKunde->kundeNr());
    soeg->SetkontonummerFra(FKunde->kontonummer());
    TQ27KontoNr ingen;
    ingen.SetAsInteger(0);
    // The upper end of the account range is set to 0, while the lower end is the customer's own
    // account.
    soeg->SetkontonummerTil(&ingen);
    soeg->Setnavn(FKunde->navn());
    soeg->Setadresse(FKunde->adresse());
    soeg->SetpostNummer(FKunde->postNummer());
    soeg->SetbyNavn(FKunde->byNavn());
    soeg->Setnotat(FKunde->notat());
    TKundeStateCO *valgt = nullptr;
    if (!TfrmKundeListe::Vaelg(this, soeg, true, valgt))
        return;
    const auto frigivValgt = qScopeGuard([valgt] { TKOVForretningsKlasse::Free(valgt); });
    // Choosing a customer drops the unsaved changes of the one being left, without a question.
    // This happens before VisKunde replaces FKunde, while the session still concerns the old
    // customer. Cancelling the list returns earlier and keeps the changes.
    esMain->Rollback();
    VisKunde(valgt);
}

void TfrmKundeOpret::VaelgKonto()
{
    const int konto = FKunde->kontonummer()->AsInteger();
    // A locked customer's account is looked up, never changed.
    const std::unique_ptr<TQ27KontoNr> valgt(TModulDialoger::Kontoplan().VaelgKontonummer(
        konto > 0 ? QString::number(konto) : QStringLiteral("220100"), Redigerbar()));
    if (!valgt || !Redigerbar())
        return;
    esMain->Start();
    FKunde->Setkontonummer(valgt.get());
    esMain->Stop();
}

void TfrmKundeOpret::VaelgValuta()
{
    // The chooser is supplied from outside as a service. When none is registered, F4 in the
    // currency field does nothing.
    const auto &vaelg = Tjeneste<TVaelgKurs>();
    if (!vaelg)
        return;
    QString isinkode;
    double kurs = 0;
    const int idag = DatoTal(Kalender::IDag());
    bool valgt = false;
    {
        const TTimeglas timeglas;
        valgt = vaelg(this, isinkode, kurs, idag, idag);
    }
    if (!valgt || isinkode.isEmpty())
        return;
    esMain->Start();
    FKunde->SetvalutaBetegnelse(isinkode);
    esMain->Stop();
}

void TfrmKundeOpret::VisKontokort()
{
    // Without a customer -1 is passed for both parts of the account number.
    TfrmKundeListe::VisKundeKontokort(this, FKunde ? FKunde->kontoGrund() : -1, FKunde ? FKunde->kontoSpec() : -1);
}

// Checks the check digit of an EAN-13 number: from the left the digits count 1, 3, 1, 3 and so on,
// and the sum must be divisible by 10. 1234567890128 gives 34 + 3 * 22 = 100 and is accepted,
// whereas a final 3 gives 95 and is refused. The weights fit numbers of 13 digits, so the caller
// checks the size.
bool TfrmKundeOpret::Modulus10(const QString &Cifre)
{
    int sum = 0;
    for (int i = 0; i < Cifre.size(); ++i) {
        if (!Cifre.at(i).isDigit())
            return false;
        sum += Cifre.at(i).digitValue() * (i % 2 == 0 ? 1 : 3);
    }
    // An empty text and a row of zeros both give the sum 0, which is divisible by 10, so they have
    // to be ruled out separately.
    return sum > 0 && sum % 10 == 0;
}

// Checks the EAN number and has the user type it a second time. True means that the field may be
// left as it is, which includes an empty field and a number cleared because the user cancelled.
// False means that an error is shown and the field has the focus again.
bool TfrmKundeOpret::KontrollerEan()
{
    fmErrorPanel1->RydFejl();
    const QString tekst = edeanNr->text().trimmed();
    bool tal = false;
    const qint64 ean = tekst.isEmpty() ? 0 : tekst.toLongLong(&tal);
    if (ean == 0 || ean == -2147483647)
        return true;
    // The size is tested before the check digit, so only numbers of about 13 digits reach the
    // weighting, which depends on the position of each digit.
    if (!tal || ean < 999999999999 || ean > 9999999999999 || !Modulus10(tekst)) {
        VisFejl(fmErrorPanel1, FejlEan, TFejlVisning{.Ryd = true, .Fokus = edeanNr});
        return false;
    }
    QString igen;
    if (TfrmStdTexboxDialog::VisStdTekstboksDialog(
            this, QStringLiteral("Indtast EAN nr. igen"), QStringLiteral("EAN nr."), igen, 13, 0)
        != Q27ModalResult::mrOk) {
        // Cancelling the second entry withdraws the number: it is set to 0 inside the session, so
        // it can be undone, and the user is returned to the empty field to try again.
        esMain->Start();
        FKunde->SeteanNr(0);
        esMain->Stop();
        edeanNr->setFocus();
        return true;
    }
    // The texts are compared and not their values, so the second entry must match digit for digit,
    // leading zeros included.
    if (igen.trimmed() != tekst) {
        VisFejl(fmErrorPanel1, FejlEanGentaget, TFejlVisning{.Ryd = true, .Fokus = edeanNr});
        return false;
    }
    return true;
}

// Finds the town for a postal code, or the postal code for a town, when one of the fields has been
// changed and left. It covers the customer's own address and the three delivery addresses.
void TfrmKundeOpret::PostNummerForladt(QLineEdit *Felt)
{
    // FTekstVedIndgang is shared by all the watched fields. That works because the field being
    // left gets its focus event before the next one is entered, so the text still belongs to Felt.
    // Merely tabbing through a field therefore costs no server call.
    if (Felt->text() == FTekstVedIndgang)
        return;
    fmErrorPanel1->RydFejl();
    struct TAdresse
    {
        QLineEdit *PostNr;
        QLineEdit *By;
        const char *PostNrEgenskab;
        const char *ByEgenskab;
    };
    // Each row ties a pair of fields to the properties they are bound to. Leaving edlevAdr2postnr
    // matches the third row and sets levAdr2by, while leaving edlevAdr2by sets levAdr2postnr. The
    // property names must match those in the Bind calls of the constructor.
    const TAdresse adresser[] = {{edpostNummer, edbyNavn, "postNummer", "byNavn"},
        {edlevAdr1postnr, edlevAdr1by, "levAdr1postnr", "levAdr1by"},
        {edlevAdr2postnr, edlevAdr2by, "levAdr2postnr", "levAdr2by"},
        {edlevAdr3postnr, edlevAdr3by, "levAdr3postnr", "levAdr3by"}};
    for (const TAdresse &a : adresser) {
        const bool erPostNr = Felt == a.PostNr;
        if (!erPostNr && Felt != a.By)
            continue;
        QString svar;
        if (!KaldOgVisFejl(fmErrorPanel1, [&] {
                MedGenforsoeg([&] {
                    // Only the known half is sent and the other is left empty. The answer in svar
                    // is the half that was missing.
                    SystemKlasse()->stamoplysningerFacade()->findPostNummerBy(
                        erPostNr ? Felt->text() : QString(), erPostNr ? QString() : Felt->text(), svar);
                });
            }))
            return;
        // An answer of nothing keeps what the other field holds.
        if (svar.isEmpty())
            return;
        // The answer is written to the customer and not to the text field, so that it belongs to
        // the edit session and is saved or undone with the rest.
        esMain->Start();
        FKunde->SetPropertyByName(QLatin1String(erPostNr ? a.ByEgenskab : a.PostNrEgenskab), svar);
        esMain->Stop();
        return;
    }
}

// Only observes the focus changes: the events are always passed on to the base class, so the
// fields behave as usual.
bool TfrmKundeOpret::eventFilter(QObject *Watched, QEvent *Event)
{
    auto *felt = qobject_cast<QLineEdit *>(Watched);
    if (felt && Event->type() == QEvent::FocusIn) {
        FTekstVedIndgang = felt->text();
        if (felt == edtitel || felt == ednavn)
            ForeslaaNavn();
    } else if (felt && Event->type() == QEvent::FocusOut) {
        // Checked once the field has stored what was typed.
        if (felt == edeanNr)
            QTimer::singleShot(0, this, [this] { KontrollerEan(); });
        else if (felt != edtitel && felt != ednavn)
            PostNummerForladt(felt);
    }
    return TfrmQ27Dialog::eventFilter(Watched, Event);
}

// Returns true when the key has been used here. The base class goes first, then Page Up and Page
// Down move between customers, and F4 opens the chooser that belongs to the field with the focus.
// Combinations with modifier keys are not used here.
bool TfrmKundeOpret::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    if (TfrmQ27Dialog::FormKeyDown(Sender, Event))
        return true;
    if (Event->modifiers() == Qt::NoModifier && (Event->key() == Qt::Key_PageDown || Event->key() == Qt::Key_PageUp)) {
        Naviger(Event->key() == Qt::Key_PageDown);
        return true;
    }
    if (Event->key() != Qt::Key_F4 || Event->modifiers() != Qt::NoModifier)
        return false;
    QWidget *felt = QApplication::focusWidget();
    using namespace fakturering;
    // F4 must respect the same limit as the menu, since it calls the method directly and not
    // through the action. When the action is disabled the key falls through and is reported as
    // unused.
    if (felt == edKundenr && mniKundeliste->isEnabled())
        VaelgKundeliste();
    else if (felt == edkontonr)
        VaelgKonto();
    else if (felt == oedValutabetegnelse)
        VaelgValuta();
    else if (felt == edBetalBeting)
        VaelgBetalingsBetingelse();
    else if (felt == edBetalMaade)
        VaelgIndbetalingsMaade();
    else if (felt == edUdskTypeFaktura)
        VaelgSkabelon(UDSKTYPE_FAKTURA.toString());
    else if (felt == edUdsktypeGiro)
        VaelgSkabelon(UDSKTYPE_GIRO.toString());
    else if (felt == edUdskTypeTilbud)
        VaelgSkabelon(UDSKTYPE_TILBUD.toString());
    else if (felt == edUdskTypeKontoudt)
        VaelgSkabelon(UDSKTYPE_KONTOUDTOG.toString());
    else if (felt == edUdskTypeOrdre)
        VaelgSkabelon(UDSKTYPE_ORDRE.toString());
    else
        return false;
    return true;
}

// Sets what can be used from three things: whether the customer may be edited, whether there are
// changes, and whether it is new or saved. It must agree with the checks in NyKunde, Fortryd and
// the save action, which throw when called at the wrong time.
void TfrmKundeOpret::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    const bool redigerbar = Redigerbar();
    const bool aendret = esMain->HasChanges();
    mniNy->setEnabled(redigerbar && !aendret && FTilstand == Ret);
    mniGemkunde->setEnabled(redigerbar && aendret);
    mniFortryd->setEnabled(redigerbar && aendret);
    // A card opened from the customer list cannot open the list again, which would stack one on
    // top of the other without end.
    mniKundeliste->setEnabled(!qobject_cast<TfrmKundeListe *>(parentWidget()));
    lblKundeliste->setEnabled(mniKundeliste->isEnabled());
    // Handing over requires both that the caller allowed it in Vis and that the customer can be
    // edited.
    btnOverfoer->setEnabled(redigerbar && FOverfoerTilladt);
    for (QWidget *felt :
        std::initializer_list<QWidget *>{edKundenr, edkontonr, edtitel, ednavn, edadresse, edadresse2, edpostNummer,
            edbyNavn, edland, edtelefoNummer1, edtelefoNummer2, edfaxNummer, edemailAdresse1, edwebAdresse, edattention,
            edrabatProcent, edlevAdr1Navn, edlevAdr1Adresse, edlevAdr1Adresse2, edlevAdr1postnr, edlevAdr1by, cbAktiv1,
            edlevAdr2Navn, edlevAdr2Adresse, edlevAdr2Adresse2, edlevAdr2postnr, edlevAdr2by, cbAktiv2, edlevAdr3Navn,
            edlevAdr3Adresse, edlevAdr3Adresse2, edlevAdr3postnr, edlevAdr3by, cbAktiv3, cbAnvendeFaktura, edcvrNummer,
            edchrNummer, edmomsnrUdenlandsk1, meNotat, orgModtagervalg, orgFormat, oedBlanketEANNr, oeLevering})
        felt->setEnabled(redigerbar);
    // The first choice in the recipient group, index 0, opens the EAN field. In all other cases
    // the field for another recipient is opened instead, so the two are never enabled together.
    // The second line reads the state set by the first, so their order must be kept.
    edeanNr->setEnabled(redigerbar && orgModtagervalg->ItemIndex() == 0);
    oedAndet->setEnabled(redigerbar && !edeanNr->isEnabled());
}

bool TfrmKundeOpret::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel1, Error, Control);
}

// Opens the card modally and returns its modal result. Kunde may be null when the caller only
// wants the result of the dialog and no customer back.
int TfrmKundeOpret::Vis(QWidget *Owner, TKundeStateCO *Kunde, bool OverfoerTilladt)
{
    const std::unique_ptr<TfrmKundeOpret> dialog(TfrmQ27Dialog::Create<TfrmKundeOpret>(Owner, Kunde));
    // The starting field follows the window the card is opened from, recognised by its object
    // name: the customer number from frmFakturering and the name from frmKundeListe. This replaces
    // the choice made in the constructor, and renaming either window would silently turn it off.
    if (Owner && Owner->objectName() == u"frmFakturering")
        dialog->SetFirstControl(dialog->edKundenr);
    else if (Owner && Owner->objectName() == u"frmKundeListe")
        dialog->SetFirstControl(dialog->ednavn);
    // Set before exec, because UpdateControlStates reads it to decide whether the transfer button
    // can be used.
    dialog->FOverfoerTilladt = OverfoerTilladt;
    // The field the caller's user goes on with takes the focus once the card shows.
    QMetaObject::invokeMethod(dialog.get(), &TfrmKundeOpret::FocusFirstControl, Qt::QueuedConnection);
    const int resultat = dialog->exec();
    // As long as the card still shows the caller's own object, the edits are already in it. After
    // paging, a choice in the list or a new customer the card holds another object, and its
    // contents are copied into the caller's. A cancelled card copies nothing.
    if (resultat == Q27ModalResult::mrOk && Kunde && dialog->FKunde && dialog->FKunde != Kunde)
        Kunde->Assign(dialog->FKunde);
    return resultat;
}
