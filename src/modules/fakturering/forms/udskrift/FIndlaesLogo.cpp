/*
 * Shows the logos stored at country, district or property level in a modal dialog, where a picture
 * file can be loaded into the current logo or removed from it, and where a caller can pick a logo.
 * The level buttons decide which key pair Hent reads with, and FLogoer owns the rows that the grid
 * and ocLogo point into. An edit changes the row, clears FUaendret and goes through Genvis, which
 * saves, reads the list again and finds the same logo. FBillede holds the decoded picture of the
 * current logo, so VisBillede has to run before UpdateControlStates writes the size text.
 */
#include "modules/fakturering/forms/udskrift/FIndlaesLogo.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>

#include "controls/FOm.h"
#include "controls/Q27FilDialog.h"
#include "controls/Q27Grid.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"
#include "modules/fakturering/businessclasses/LogoStateCO.h"
#include "modules/fakturering/forms/SkaermMenu.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"

using namespace Q27Layout;

namespace {

// Holds the replaceable file picker in a function static, shared by all dialogs and created on
// first use. It is returned by reference so that SetFilVaelger can assign to it. While it is
// empty, IndlaesFil opens the ordinary file dialog.
TfrmIndlaesLogo::TFilVaelger &FilVaelger()
{
    static TfrmIndlaesLogo::TFilVaelger vaelger;
    return vaelger;
}

bool TypeEr(int Type, std::initializer_list<int> Typer)
{
    return std::find(Typer.begin(), Typer.end(), Type) != Typer.end();
}

// User types that work at property level: consultants, the farmer's advisers and the farmers.
bool EjendomsType(int Type)
{
    // Type 21 is left out on purpose of the rule's shape: 20 and 30 give true, 21 and 29 give
    // false. VaelgStartNiveau and UpdateControlStates both rely on this, so a new type number
    // affects the start level as well as the rights.
    return TypeEr(Type, {10, 12, 20}) || Type >= 30;
}

// The Qt reader of a file's picture by its extension (lower case, without the point); empty for a type
// the dialog does not load. Metafiles are the dialog's type, but no reader of them exists here.
QByteArray Laeser(const QString &Endelse)
{
    if (Endelse == QLatin1String("bmp") || Endelse == QLatin1String("dib"))
        return "BMP";
    if (Endelse == QLatin1String("ico"))
        return "ICO";
    // Metafiles get a format name too, so IndlaesFil tries to load them and shows FejlKanIkkeVises
    // when that fails.
    if (Endelse == QLatin1String("emf") || Endelse == QLatin1String("wmf"))
        return "EMF";
    if (TfrmIndlaesLogo::ErJpegEndelse(Endelse))
        return "JPEG";
    return QByteArray();
}

// Gives 0 when no member is current. Hent and UpdateControlStates read 0 as "no property", so the
// result can be tested with > 0 without a separate null check.
int AktueltSystemNummer(const TSystemKlasse *System)
{
    const TMedlemsoplysningerStateCO *medlem = System->aktueltMedlem();
    return medlem ? medlem->systemNummer() : 0;
}

} // namespace

TfrmIndlaesLogo::TfrmIndlaesLogo(QWidget *Owner, bool Valg)
    : TfrmQ27Dialog(Owner)
    , FValg(Valg)
{
    setObjectName(QStringLiteral("frmIndlaesLogo"));
    setWindowTitle(QString::fromUtf8("Indlæs Logo"));
    setProperty("HelpContext", HelpContext);

    // The menu bar and toolbar must exist before Build, which places mainMenu and tbLogo in the
    // layout.
    OpretMenu();

    Build(this,
        Column({
                   Widget(tbLogo),
                   Grid({
                            {Field(Q27_CONTROL(lblLogoer).Caption("Lo&goer").At(0, 0),
                                Q27_CONTROL(grLogoer).MinimumSize(440, 240).At(1, 0))},
                            {Empty(),
                                Column({Q27_CONTROL(imgLogo).MinimumSize(240, 160).Stretch(1),
                                    Q27_CONTROL(lblStoerrelse).Caption("(Ingen fil indlæst)")}),
                                Column({Q27_CONTROL(rbLand).Caption("Vis kun &land"),
                                    Q27_CONTROL(rbKreds).Caption("Vis kun &kreds"),
                                    Q27_CONTROL(rbEjendom).Caption("Vis kun eje&ndom"), Stretch()}),
                                Column({Q27_CONTROL(btnLuk).Caption("L&uk"),
                                    Q27_CONTROL(btnOverfoer).Caption("Ov&erfør").Enabled(false), Stretch()})},
                        })
                       .ColumnStretch(0, 1)
                       .ColumnStretch(1, 1)
                       .Stretch(1),
                   Q27_CONTROL(fmErrorPanel),
               })
            .MenuBar(mainMenu),
        {Q27_CONTROLLER(ocLogo).Class<TLogoStateCO>()});

    const auto kolonne = [this](const QString &Titel, const char *Egenskab, TColumnType Type, int Bredde) {
        TObjectColumn *c = grLogoer->KOVColumns()->Add();
        c->ColName = Titel;
        c->PropertyName = QString::fromLatin1(Egenskab);
        c->ColType = Type;
        c->ColWidth = Bredde;
        c->Editable = false;
        c->ReadOnly = true;
    };
    kolonne(QStringLiteral("Logonr."), "nr", tyNumeric, 70);
    kolonne(QStringLiteral("Ext."), "fileExt", tyString, 60);
    kolonne(QString::fromUtf8("Indlæst"), "indlaest", tyBoolean, 65);
    kolonne(QStringLiteral("Dato"), "ajourDatoBeregnet", tyString, 120);
    kolonne(QStringLiteral("Af"), "ajourIniBeregnet", tyString, 80);
    grLogoer->Loaded();
    grLogoer->BrugSkaermensSkrift();
    grLogoer->SetFyldKolonne(QStringLiteral("ajourIniBeregnet"));
    grLogoer->SetKOVLookupObjectController(ocLogo);
    grLogoer->SetKOVEditable(false);
    // Runs when the current logo changes. The picture is decoded first because UpdateControlStates
    // takes width and height from FBillede; in the other order the text would describe the
    // previous logo.
    ocLogo->SetOnKOVChange([this](QObject *) {
        VisBillede();
        UpdateControlStates();
    });

    imgLogo->setAlignment(Qt::AlignCenter);
    imgLogo->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblStoerrelse->setAlignment(Qt::AlignCenter);

    auto *niveauer = new QButtonGroup(this);
    // The buttons react to clicked, which Qt does not emit for setChecked. Hent, VaelgStartNiveau
    // and UpdateControlStates can therefore move the mark in code without starting another read.
    for (QRadioButton *rb : {rbLand, rbKreds, rbEjendom}) {
        niveauer->addButton(rb);
        // A click on the level shown reads it again too.
        connect(rb, &QRadioButton::clicked, this, [this] { Hent(); });
    }

    connect(btnLuk, &QPushButton::clicked, this, [this] { btnLukClick(); });
    connect(btnOverfoer, &QPushButton::clicked, this, [this] { btnOverfoerClick(); });
    // When choosing, Enter transfers the logo; otherwise it closes the dialog. The enabled state
    // set here lasts only until UpdateControlStates at the end of the constructor applies the real
    // conditions.
    if (FValg) {
        btnOverfoer->setDefault(true);
        btnOverfoer->setEnabled(true);
    } else {
        btnLuk->setDefault(true);
    }

    SetFirstControl(grLogoer);
    // After a lost answer the logos are read again as the server holds them; what was not stored goes.
    SaetGenindlaesning([this] {
        // Marking the list as unchanged makes Hent skip Gem, so the old rows are not sent again
        // before the new read.
        FUaendret = true;
        Genvis();
    });

    // The level must be checked before Hent, which reads the buttons to find its keys.
    VaelgStartNiveau();
    Hent();
    VisBillede();
    UpdateControlStates();
}

// Detaches the controller and the grid from the rows while both still exist. FLogoer is destroyed
// after this body, and the child widgets later still, so they would otherwise be left pointing at
// rows that are gone.
TfrmIndlaesLogo::~TfrmIndlaesLogo()
{
    ocLogo->SetObject(nullptr);
    grLogoer->ClearList();
}

void TfrmIndlaesLogo::SetFilVaelger(TFilVaelger Vaelger)
{
    FilVaelger() = std::move(Vaelger);
}

// Accepts the extension with or without the point and in either case: ".jpe", "JPG" and "jfif" all
// give true. Both the choice of reader and the stored extension depend on it.
bool TfrmIndlaesLogo::ErJpegEndelse(const QString &Endelse)
{
    QString e = Endelse;
    e.remove(QLatin1Char('.'));
    e = e.toUpper();
    return e == QLatin1String("JPG") || e == QLatin1String("JPEG") || e == QLatin1String("JPE")
        || e == QLatin1String("JFIF");
}

void TfrmIndlaesLogo::OpretMenu()
{
    mainMenu = new QMenuBar(this);
    mainMenu->setObjectName(QStringLiteral("mainMenu"));
    tbLogo = new QToolBar(this);
    tbLogo->setObjectName(QStringLiteral("tbLogo"));
    const auto menu
        = [this](const char *Navn, const QString &Caption) { return TSkaermMenu::Hovedmenu(mainMenu, Navn, Caption); };

    QMenu *funktioner = menu("mniFunktioner", QStringLiteral("&Funktioner"));
    acIndlaesFil = Handling(this, "acIndlaesFil")
                       .Dialog()
                       .Caption(QString::fromUtf8("Indlæs fil"))
                       .Shortcut(QKeySequence(Qt::Key_F4))
                       .Menu(funktioner)
                       .Kald([this] { IndlaesFil(); });
    acSletIndlaesning = Handling(this, "acSletIndlaesning")
                            .Dialog()
                            .Caption(QString::fromUtf8("Slet indlæsning"))
                            .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete))
                            .Menu(funktioner)
                            .Kald([this] { SletIndlaesning(); });
    acFortryd = Handling(this, "acFortryd")
                    .Caption(QStringLiteral("Fortryd"))
                    .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z))
                    .Menu(funktioner)
                    .Kald([this] { Hent(); });
    acGem = Handling(this, "acGem")
                .Caption(QStringLiteral("Gem"))
                .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_M))
                .Menu(funktioner)
                .Kald([this] {
                    Gem();
                    Hent();
                });
    acGem->setVisible(false);
    for (QAction *a : {acIndlaesFil, acSletIndlaesning, acFortryd})
        tbLogo->addAction(a);
    // The hidden save keeps its shortcut as an action of the form.
    addAction(acGem);

    QMenu *opsaetning = menu("mniOpsaetning", QString::fromUtf8("&Opsætning"));
    mniGenerelt = Handling(this, "mniGenerelt")
                      .Caption(QStringLiteral("&Generelt..."))
                      .Shortcut(QKeySequence())
                      .Menu(opsaetning)
                      .Kald([this] { KoerHovedvindueHandling("mniGenerelt"); });
    mniOverspringKasseregistrering = Handling(this, "mniOverspringKasseregistrering")
                                         .Caption(QStringLiteral("Overspring &Kasseregistrering..."))
                                         .Shortcut(QKeySequence())
                                         .Menu(opsaetning)
                                         .Kald([this] { KoerHovedvindueHandling("mniOverspringKasseregistrering"); });
    mniOverspringFakturering = Handling(this, "mniOverspringFakturering")
                                   .Caption(QStringLiteral("Overspring &Fakturering..."))
                                   .Shortcut(QKeySequence())
                                   .Menu(opsaetning)
                                   .Kald([this] { KoerHovedvindueHandling("mniOverspringFakturering"); });

    QMenu *hjaelp = menu("mniHjaelp", QString::fromUtf8("&Hjælp"));
    mniHjaelpAktueltOmraade = Handling(this, "mniHjaelpAktueltOmraade")
                                  .Caption(QString::fromUtf8("&Hjælp til aktuelt område"))
                                  .Shortcut(QKeySequence(Qt::Key_F1))
                                  .Menu(hjaelp)
                                  .Kald([this] { SystemKlasse()->ShowFormHelp(this); });
    mniHjaelpIndlaesLogo = Handling(this, "mniHjaelpIndlaesLogo")
                               .Caption(QString::fromUtf8("H&jælp til Indlæs Logo"))
                               .Shortcut(QKeySequence())
                               .Menu(hjaelp)
                               .Kald([] { SystemKlasse()->ShowHelp(HelpContext); });
    mniOm = Handling(this, "mniOm")
                .Dialog()
                .Caption(QStringLiteral("&Om Q27..."))
                .Shortcut(QKeySequence())
                .Menu(hjaelp)
                .Kald([] { TfrmOm::VisOm(); });
}

// Proposes a level from the user type and whether a member is current: type 12 with a member
// starts at property and without one at district, while type 20 without a member starts at
// country. The district number is not checked here; if it is 0, Hent falls back to country.
void TfrmIndlaesLogo::VaelgStartNiveau()
{
    const TSystemKlasse *system = SystemKlasse();
    const int type = system->aktuelBrugertype();
    const bool ejendom = system->aktueltMedlem() != nullptr;
    if (ejendom && EjendomsType(type))
        rbEjendom->setChecked(true);
    else if (!ejendom && TypeEr(type, {10, 12, 21}))
        rbKreds->setChecked(true);
    else
        rbLand->setChecked(true);
}

TLogoStateCO *TfrmIndlaesLogo::AktueltLogo() const
{
    return dynamic_cast<TLogoStateCO *>(ocLogo->CurrentObject());
}

// Reads the logos of the checked level, after saving any change still waiting. If that save fails,
// FUaendret stays false and the method returns, so the edited rows are not replaced by the
// server's list.
void TfrmIndlaesLogo::Hent()
{
    const TTimeglas markoer;
    if (!FUaendret)
        Gem();
    if (!FUaendret)
        return;
    TSystemKlasse *system = SystemKlasse();
    const int kreds = system->aktuelKredsnr();
    const int systemNummer = AktueltSystemNummer(system);
    // The key pair expresses the level: 0 and 0 is country, district number and 0 is district,
    // both numbers is property. With district 7 and property 1234 the property level reads with
    // (7, 1234).
    int k = 0;
    int s = 0;
    if (rbKreds->isChecked() && kreds > 0) {
        k = kreds;
    } else if (rbEjendom->isChecked() && kreds > 0 && systemNummer > 0) {
        k = kreds;
        s = systemNummer;
    } else {
        // Reached for country and also when the checked level lacks its number, so the button
        // shown agrees with the keys used.
        rbLand->setChecked(true);
    }
    // The keys are stored only after the save above. When the user clicks from country to district
    // 7, the button has already moved, but Gem still sends the old rows with (0, 0).
    FKredsNummer = k;
    FSystemNummer = s;
    KaldOgVisFejl(fmErrorPanel, [&] {
        TKOVObjectList *logoer = nullptr;
        MedGenforsoeg([&] { logoer = system->faktureringFacade()->hentLogoer(k, s, 0); });
        VisLogoer(logoer);
        FUaendret = true;
    });
    UpdateControlStates();
}

// Takes over Logoer. The grid is given the new list before FLogoer lets go of the old one, so it
// does not refer to replaced rows during the switch.
void TfrmIndlaesLogo::VisLogoer(TKOVObjectList *Logoer)
{
    TEjetObjektListe nye(Logoer);
    grLogoer->ShowList(nye.get());
    FLogoer = std::move(nye);
    VisBillede();
}

// Sends the whole list under the keys it was read with, not those of the button now checked.
// FUaendret becomes true only when the call succeeds; after a failure the error stands in the
// panel and the change still counts as unsaved.
void TfrmIndlaesLogo::Gem()
{
    TSystemKlasse *system = SystemKlasse();
    // With read access nothing is sent. IndlaesFil and SletIndlaesning refuse to edit under the
    // same condition.
    if (system->readAdgang())
        return;
    const TTimeglas markoer;
    fmErrorPanel->RydFejl();
    KaldOgVisFejl(fmErrorPanel, [&] {
        MedGenforsoeg([&] { system->faktureringFacade()->saveLogoer(FLogoer.get(), FKredsNummer, FSystemNummer); });
        FUaendret = true;
    });
}

// Saves a waiting change and reads again through Hent, then returns to the logo that was current.
void TfrmIndlaesLogo::Genvis()
{
    const TLogoStateCO *logo = AktueltLogo();
    // The number is remembered instead of the row, because Hent may replace the list and with it
    // the object logo points at. If the save failed, the old list is still there and the search
    // finds the same row in it.
    const int nr = logo ? logo->nr() : 0;
    Hent();
    for (int i = 0; FLogoer && i < FLogoer->Count(); ++i) {
        auto *l = static_cast<TLogoStateCO *>(FLogoer->Items(i));
        if (l->nr() == nr) {
            grLogoer->GotoCell(-1, grLogoer->RowOfObject(l));
            ocLogo->SetObject(l);
            break;
        }
    }
    VisBillede();
    UpdateControlStates();
}

// Loads a chosen file into the current logo and stores it at once, since Genvis saves whenever
// FUaendret is false. The row is not touched until the file has passed the picture and size
// checks.
void TfrmIndlaesLogo::IndlaesFil()
{
    TLogoStateCO *logo = AktueltLogo();
    if (SystemKlasse()->readAdgang() || !logo)
        return;
    fmErrorPanel->RydFejl();
    QString start;
    const QFileInfo tidligere(logo->filnavn());
    // The dialog opens in the folder of the logo's previous file if that folder still exists;
    // otherwise start stays empty.
    if (!logo->filnavn().isEmpty() && tidligere.absoluteDir().exists())
        start = tidligere.absolutePath();
    const QString fil = FilVaelger() ? FilVaelger()(this, start)
                                     : TQ27FilDialog::AabenFil(this, QStringLiteral("Hent Logo"), start,
                                         QStringLiteral("Billeder (*.bmp *.dib *.ico *.emf *.wmf *.jpg *.jpeg *.jpe "
                                                        "*.jfif);;Alle filer (*)"));
    if (fil.isEmpty())
        return;
    const QString endelse = QFileInfo(fil).suffix();
    const QByteArray laeser = Laeser(endelse.toLower());
    QByteArray bytes;
    if (!laeser.isEmpty()) {
        QFile f(fil);
        QImage billede;
        // The file is read inside the condition, so bytes is filled only if the file could be
        // opened, and is kept for the size check and the row.
        if (!f.open(QIODevice::ReadOnly) || !billede.loadFromData(bytes = f.readAll(), laeser.constData())) {
            VisFejl(fmErrorPanel, FejlKanIkkeVises, {}, false);
            return;
        }
        // The file's bytes are kept as they are: the picture was checked to load in its own format.
        FBillede = billede;
    }
    // The division is done in floating point so that part of a Kb counts: a file of exactly MaksKb
    // * 1024 bytes is accepted, one byte more is refused.
    if (double(bytes.size()) / 1024 > MaksKb) {
        VisFejl(fmErrorPanel, FejlForStor, {QString::number(MaksKb)}, false);
        // FBillede already holds the refused picture, so it is decoded again from the logo's own
        // bytes.
        VisBillede();
        return;
    }
    logo->Setlogo(bytes);
    logo->Setfilnavn(fil);
    // Must be false before Genvis; otherwise Hent would skip the save and replace the edited row
    // with the stored one.
    FUaendret = false;
    // The JPEG spellings are stored as one: "jpeg" and "jfif" become "JPG", while "bmp" becomes
    // "BMP".
    logo->SetfileExt(ErJpegEndelse(endelse) ? QStringLiteral("JPG") : endelse.toUpper().remove(QLatin1Char('.')));
    logo->Setaendret(true);
    Genvis();
}

// Empties the picture and extension but keeps the row and its number. As in IndlaesFil, clearing
// FUaendret before Genvis is what gets the change saved.
void TfrmIndlaesLogo::SletIndlaesning()
{
    TLogoStateCO *logo = AktueltLogo();
    if (SystemKlasse()->readAdgang() || !logo)
        return;
    fmErrorPanel->RydFejl();
    logo->Setlogo(QByteArray());
    logo->SetfileExt(QString());
    logo->Setaendret(true);
    VisBillede();
    FUaendret = false;
    Genvis();
}

// Decodes the current logo into FBillede and shows it. A logo without bytes counts as shown with
// an empty picture; only bytes that cannot be read give an error.
void TfrmIndlaesLogo::VisBillede()
{
    const TLogoStateCO *logo = AktueltLogo();
    bool vist = false;
    if (logo) {
        try {
            vist = IndlaesLogoBillede(FBillede, logo->logo());
        } catch (const std::exception &) {
            vist = false;
        }
        if (!vist) {
            // IndlaesLogoBillede leaves its target alone on failure, so the previous logo's
            // picture has to be removed here.
            FBillede = QImage();
            VisFejl(fmErrorPanel, FejlKanIkkeVises, {}, false);
        }
    } else {
        FBillede = QImage();
    }
    imgLogo->setPixmap(FBillede.isNull() ? QPixmap() : QPixmap::fromImage(FBillede));
}

bool TfrmIndlaesLogo::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}

// Saves first and stays open if the panel holds an error, so the user can see it. When choosing,
// closing counts as cancel, and VaelgLogo then returns false.
void TfrmIndlaesLogo::btnLukClick()
{
    Gem();
    if (!fmErrorPanel->HarFejl())
        done(FValg ? Q27ModalResult::mrCancel : Q27ModalResult::mrOk);
}

// Saves before accepting, so the dialog does not hand over a logo while the panel shows an error.
void TfrmIndlaesLogo::btnOverfoerClick()
{
    Gem();
    if (!fmErrorPanel->HarFejl())
        done(Q27ModalResult::mrOk);
}

void TfrmIndlaesLogo::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    const TSystemKlasse *system = SystemKlasse();
    // Does nothing until Build has created the controls.
    if (!system || !grLogoer)
        return;
    const int type = system->aktuelBrugertype();
    const bool ejendom = system->aktueltMedlem() != nullptr;
    const int kreds = system->aktuelKredsnr();
    const int systemNummer = AktueltSystemNummer(system);
    const TLogoStateCO *logo = AktueltLogo();
    const bool skriv = logo && !system->readAdgang();

    rbKreds->setEnabled(kreds > 0);
    rbEjendom->setEnabled(kreds > 0 && ejendom && systemNummer > 0 && type != 21);
    for (QRadioButton *rb : {rbKreds, rbEjendom}) {
        // After this no level may be checked. All three level flags below are then false, which
        // disables loading and removing until a level is chosen.
        if (!rb->isEnabled() && rb->isChecked()) {
            // An exclusive group keeps one button checked; this one is let go.
            rb->group()->setExclusive(false);
            rb->setChecked(false);
            rb->group()->setExclusive(true);
        }
    }

    const bool land = rbLand->isChecked();
    const bool kredsNiveau = rbKreds->isChecked();
    const bool ejendomsNiveau = rbEjendom->isChecked();
    // Editing requires that the level fits both the user type and the place. Type 10 may edit
    // country and district logos without a member and property logos with one; type 21 may edit
    // only district logos, and types from 30 up only property logos.
    const bool aendre = skriv
        && ((land && !ejendom && TypeEr(type, {10, 12})) || (kredsNiveau && !ejendom && TypeEr(type, {10, 12, 21}))
            || (ejendomsNiveau && ejendom && EjendomsType(type)));
    acIndlaesFil->setEnabled(aendre);
    acSletIndlaesning->setEnabled(aendre);
    if (FValg) {
        // Transfer needs a current member, but the logo may come from any of the three levels.
        // FKredsNummer and FSystemNummer describe the list last requested, so a checked button
        // alone is not enough for district or property.
        const bool overfoer = skriv && ejendom && EjendomsType(type)
            && (land || (kredsNiveau && FKredsNummer > 0) || (ejendomsNiveau && FKredsNummer > 0 && FSystemNummer > 0));
        btnOverfoer->setEnabled(overfoer);
    }
    acFortryd->setEnabled(logo && !FUaendret);

    // Width and height come from the decoded picture, the Kb figure from the stored bytes. It is
    // rounded to the nearest whole number: 1536 bytes shows 2 Kb, 300 bytes shows 0 Kb.
    if (logo && !FBillede.isNull())
        lblStoerrelse->setText(QString::fromUtf8("Størrelse: %1x%2  (%3 Kb)")
                                   .arg(FBillede.width())
                                   .arg(FBillede.height())
                                   .arg(qRound(double(logo->logo().size()) / 1024)));
    else if (logo)
        lblStoerrelse->setText(QString::fromUtf8("(Ingen fil indlæst for logo %1)").arg(logo->nr()));
    else
        lblStoerrelse->setText(QString());
}

void VisIndlaesLogo(TfrmMainForm *MainForm)
{
    const std::unique_ptr<TfrmIndlaesLogo> dialog(TfrmQ27Dialog::Create<TfrmIndlaesLogo>(MainForm, false));
    dialog->exec();
}

// Returns false on cancel, with LogoNummer 0 and the other results untouched. On true, the numbers
// come from the chosen logo itself, so a country logo may be returned although the user works at a
// property.
bool VaelgLogo(TfrmQ27 *Opgavevalg, QImage &Billede, int &SystemNummer, int &KredsNummer, int &LogoNummer)
{
    LogoNummer = 0;
    const std::unique_ptr<TfrmIndlaesLogo> dialog(TfrmQ27Dialog::Create<TfrmIndlaesLogo>(Opgavevalg, true));
    if (dialog->exec() != Q27ModalResult::mrOk)
        return false;
    if (const TLogoStateCO *logo = dialog->AktueltLogo()) {
        LogoNummer = logo->nr();
        KredsNummer = logo->kredsNummer();
        SystemNummer = logo->systemNummer();
        // Billede keeps the caller's value when the logo has no picture loaded. The copy has its
        // own pixel data, independent of the dialog, which is destroyed on return.
        if (logo->indlaest())
            Billede = dialog->Billede().copy();
    }
    return true;
}

// Decodes stored bytes without knowing their extension by trying the formats in turn. Empty bytes
// are a valid "no picture" and return true with a null image; on false Billede is unchanged,
// because each attempt uses a local image.
bool IndlaesLogoBillede(QImage &Billede, const QByteArray &Bytes)
{
    if (Bytes.isEmpty()) {
        Billede = QImage();
        return true;
    }
    for (const char *format : {"BMP", "ICO", "JPEG"}) {
        QImage billede;
        if (billede.loadFromData(Bytes, format)) {
            Billede = billede;
            return true;
        }
    }
    return false;
}
