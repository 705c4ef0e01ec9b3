/*
 * Turns errors into message boxes and focus changes, and objects or class names into open forms.
 * FocusError finds the control an error belongs to and calls ShowError, which moves the focus, has
 * GetErrorText fill the title and text, and leaves the box to ShowMessageBox. Form lookups use a
 * registry filled by RegisterFormClasses, where a class without an entry takes that of an
 * ancestor. The system object also owns the database connections, cached by alias. The current
 * system object, the message box hook, the control finder and the registry are process-wide state.
 */
#include "kovtools/KOVSystemClass.h"

#include <memory>

#include <QApplication>
#include <QDebug>
#include <QDialog>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QMessageBox>
#include <QMetaObject>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDatabase.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVMessagingBox.h"
#include "kovtools/KOVTaskBroker.h"
#include "kovtools/KOVTasterEfterVisning.h"
#include "kovtools/KOVTitelPlads.h"
#include "kovtools/WinUtils.h"

using namespace KOVMessageBox;

namespace {

// Borrowed, and null until SetSystemObject is called, so the functions here test it before use.
TKOVSystemKlasse *GSystemObject = nullptr;

// The function-local static is built on first use, so a hook can be set even during the static
// initialisation of another source file. While it is empty, the real boxes are shown.
TKOVMessageBoxHook &MessageBoxHook()
{
    static TKOVMessageBoxHook hook;
    return hook;
}

TKOVBoundControlFinder &BoundControlFinder()
{
    static TKOVBoundControlFinder finder;
    return finder;
}

// Either pointer may be null, which the lookups hand on as "no such form". An entry with one null
// still ends the ancestor search for both kinds.
struct TFormRegistryEntry
{
    TKOVObjectFormMetaClass ObjectForm = nullptr;
    TKOVObjectListFormMetaClass ListForm = nullptr;
};

// Absent until the first registration; keyed by the class name in lower case.
std::unique_ptr<QHash<QString, TFormRegistryEntry>> &FormRegistry()
{
    static std::unique_ptr<QHash<QString, TFormRegistryEntry>> registry;
    return registry;
}

// The entry of the class or, failing that, of its nearest registered ancestor below the root class.
const TFormRegistryEntry *FindFormEntry(QString Name)
{
    const auto &registry = FormRegistry();
    if (!registry)
        return nullptr;
    // The name itself is tried before its parent, so the nearest entry wins: with only a base
    // class registered, a grandchild is looked up as itself, as its parent and then as the base.
    // The search fails at the root name, at a name GetClass does not know and at a class without a
    // parent.
    while (Name != QLatin1String("TKOVForretningsKlasse")) {
        const auto it = registry->constFind(Name.toLower());
        // The address points into the hash and holds only until the registry is next changed, so
        // callers read the entry at once and do not keep it.
        if (it != registry->constEnd())
            return &*it;
        const TKOVClass *cls = GetClass(Name);
        if (!cls || !cls->ClassParent())
            return nullptr;
        Name = cls->ClassParent()->ClassName();
    }
    return nullptr;
}

// Every form of the screen, windows first and then the widgets inside them.
QList<QWidget *> ScreenForms()
{
    QList<QWidget *> result;
    // Hidden windows are included. A dialog with a parent turns up twice, as a top-level widget
    // and among its parent's children, which a first-match search does not notice.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        result.append(top);
        result.append(top->findChildren<QWidget *>());
    }
    return result;
}

// An open form of exactly FormClass showing Obj as its main object: one of Obj's views lies on it.
QWidget *FindObjectForm(TKOVForretningsKlasse *Obj, TKOVObjectFormMetaClass FormClass)
{
    QWidget *found = nullptr;
    // Each view is followed up its parent chain to the nearest form of the class. The loop goes on
    // after a match, so with several matching forms the last view in the list decides.
    for (QObject *view : TaskBroker()->GetViews(Obj)) {
        for (QObject *owner = view ? view->parent() : nullptr; owner; owner = owner->parent()) {
            if (!FormClass->IsFormOf(owner))
                continue;
            // The cast relies on FormClass describing a widget class; IsFormOf has just confirmed
            // that owner is of exactly that class.
            auto *form = static_cast<QWidget *>(owner);
            if (FormClass->FormObject(form) == Obj)
                found = form;
            break;
        }
    }
    return found;
}

QWidget *FindListForm(TKOVObjectListFormMetaClass FormClass)
{
    // A hidden list form is found too, and is then shown again instead of a second one being
    // created.
    for (QWidget *w : ScreenForms()) {
        if (FormClass->IsFormOf(w))
            return w;
    }
    return nullptr;
}

void ShowForm(QWidget *Form)
{
    Form->show();
    Form->raise();
}

QMessageBox::Icon IconOf(int Flags)
{
    // The flags pack separate choices into groups of four bits: the lowest picks the buttons, the
    // next the icon and the third the default button. MB_YESNO with MB_ICONQUESTION is 0x24, where
    // 0x20 gives the question icon here and 0x4 gives Yes and No in ButtonsOf.
    switch (Flags & 0xF0) {
    case MB_ICONHAND:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONASTERISK:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// The order of Buttons matters, because the default button in the flags is an index into this
// list.
struct TButtonSet
{
    QList<QMessageBox::StandardButton> Buttons;
    // What closing the box without a button answers; NoButton when the box cannot be closed so.
    QMessageBox::StandardButton Escape;
};

TButtonSet ButtonsOf(int Flags)
{
    using SB = QMessageBox::StandardButton;
    switch (Flags & 0xF) {
    case MB_OKCANCEL:
        return {{SB::Ok, SB::Cancel}, SB::Cancel};
    case MB_ABORTRETRYIGNORE:
        return {{SB::Abort, SB::Retry, SB::Ignore}, SB::NoButton};
    case MB_YESNOCANCEL:
        return {{SB::Yes, SB::No, SB::Cancel}, SB::Cancel};
    case MB_YESNO:
        return {{SB::Yes, SB::No}, SB::NoButton};
    case MB_RETRYCANCEL:
        return {{SB::Retry, SB::Cancel}, SB::Cancel};
    default:
        return {{SB::Ok}, SB::Ok};
    }
}

int ButtonId(int Button)
{
    switch (Button) {
    case QMessageBox::Ok:
        return IDOK;
    case QMessageBox::Abort:
        return IDABORT;
    case QMessageBox::Retry:
        return IDRETRY;
    case QMessageBox::Ignore:
        return IDIGNORE;
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    // Any other value, NoButton included, counts as a cancel.
    default:
        return IDCANCEL;
    }
}

// Built-in texts by error code (51-53 are built with the property's caption).
QString BuiltInText(int Code)
{
    switch (Code) {
    case 1:
        return QStringLiteral("Datoen er ugyldig");
    case 2:
        return QStringLiteral("Mere end ét objekt fundet");
    case 3:
        return QStringLiteral("Ingen objekt fundet");
    case 4:
        return QStringLiteral("Klokkeslæt ugyldigt");
    case 5:
        return QStringLiteral("Cpr-nummer er ugyldigt");
    case 6:
        return QStringLiteral("Dato i cpr-nummer er ugyldig");
    // This text asks a question, but the code adds no answer buttons; those come from the Style of
    // the error.
    case 7:
        return QStringLiteral("En anden bruger har foretaget opdatering til objektet. Ønsker du at genopfriske?");
    case 8:
        return QStringLiteral("Kunne ikke oprette nyt objekt-ID. Prøv igen senere");
    case 9:
        return QStringLiteral("SE-nummer er ugyldigt");
    case 10:
        return QStringLiteral("Objektet er delvist læst og kan ikke læses fuldt ud da det er ændret af anden bruger. "
                              "Prøv at genopfriske.");
    case 11:
        return QStringLiteral("Objektet er delvist læst og kan ikke læses fuldt ud da det er slettet af anden bruger.");
    case 12:
        return QStringLiteral("Der er sat relationer til ikke gemte objekter. Objektet kan ikke gemmes");
    case 13:
        return QStringLiteral("Filen findes allerede. Eksport afbrydes");
    case 14:
        return QStringLiteral("Ugyldigt filnavn");
    case 15:
        return QStringLiteral("Der er for mange åbne filer");
    case 16:
        return QStringLiteral("Adgang nægtet");
    case 17:
        return QStringLiteral("Eksport / import afbrudt");
    case 18:
        return QStringLiteral("Fejl under opsplitning af eksport fil");
    case 19:
        return QStringLiteral("Fejl under eksport");
    case 20:
        return QStringLiteral("Fejl under forberedelse af eksport");
    case 21:
        return QStringLiteral("Fejl under import");
    case 22:
        return QStringLiteral("Ingen eksport split-filer fundet");
    case 23:
        return QStringLiteral("Fejl i import fil");
    case 24:
        return QStringLiteral("ObjectID not available in import");
    case 25:
        return QStringLiteral("Import fil indeholder objekter af ukendt type");
    case 26:
        return QStringLiteral("Import afbrudt");
    case 27:
        return QStringLiteral("Import komponent skal være tilknyttet en editsession");
    case 28:
        return QStringLiteral("Der eksisterer allerede en opsætning med det navn");
    case 29:
        return QStringLiteral("Den form, der editeres, indeholder mere end én TKOVUIDComponentsIgnored-komponent. Kun "
                              "den første bruges, de øvrige ignoreres");
    case 30:
        return QStringLiteral(
            "Behavior-objektet siger width kan ændres på con, men con har csFixedWidth. Behavior-objektet ignoreres");
    case 31:
        return QStringLiteral(
            "Behavior-objektet siger height kan ændres på con, men con har csFixedHeight. Behavior-objektet ignoreres");
    case 32:
        return QStringLiteral(
            "Du kan ikke placere kontroller ovenpå hinanden, eller udenfor den 'over'-kontrol, som de hører under");
    case 33:
        return QStringLiteral("Kan ikke editere, idet brugeropsætning ikke er åben");
    case 34:
        return QStringLiteral("Du kan ikke ændre den aktuelle opsætning");
    case 35:
        return QStringLiteral("Ingen brugeropsætning kan åbnes");
    case 36:
        return QStringLiteral("Der er kun én opsætning. Den kan ikke slettes");
    case 37:
        return QStringLiteral("Du har ikke adgang til at slette denne opsætning");
    case 38:
        return QStringLiteral("Kan ikke slette den valgte kontrol");
    case 39:
        return QStringLiteral(
            "Kan ikke finde et TKOVopsætningsModul med det navn, som er angivet i 'Opsmod'-property'en");
    case 40:
        return QStringLiteral("Kan ikke finde et TKOVUIDMain med det navn, som er angivet i 'Opsmod'-property'en");
    case 41:
        return QStringLiteral("Uforenelig opsætning");
    case 42:
        return QStringLiteral("Der skal vælges mindst én kolonne");
    case 43:
        return QStringLiteral("Kan ikke slette denne kontrol");
    case 50:
        return QStringLiteral("Det var ikke muligt at etablere kontakt til applikations-serveren");
    // A code without a text, such as 44, gives an empty string. GetErrorText then leaves the
    // error's text as it was.
    default:
        return QString();
    }
}

// The details box: the framework's messaging box form.
int ExecMessagingBox(const QString &Caption, const QString &Message, const QString &Details)
{
    return TfrmKOVMessagingBox::Execute(Caption, Message, Details);
}

} // namespace

// Takes the first text it finds: the exception's own message, the text of the error it carries,
// the text GetErrorText supplies for that error, and last a line with the bare code.
QString FailureText(const std::exception &E)
{
    const auto *own = dynamic_cast<const Exception *>(&E);
    if (!own)
        return QString::fromUtf8(E.what());
    const auto *kov = dynamic_cast<const EKOVException *>(own);
    const TKOVError *carried = kov ? kov->Error() : nullptr;
    // A save exception without an error of its own falls back on the error held by the object that
    // was being saved.
    if (const auto *save = dynamic_cast<const EKOVSaveException *>(own); save && !carried && save->Object())
        carried = save->Object()->Error();
    // With neither a message nor a carried error there is nothing to look up, and the result is
    // empty.
    if (!own->Message().isEmpty() || !carried)
        return own->Message();
    // GetErrorText writes into the error it is given, so a clone is filled and the carried error
    // stays as it was thrown.
    const std::unique_ptr<TKOVError> error(carried->Clone());
    if (TKOVSystemKlasse *system = SystemObject()) {
        // The lookup can fail while another failure is being reported. That second failure is only
        // logged, and the text with the code is used below.
        try {
            system->GetErrorText(error.get());
        } catch (const std::exception &Failure) {
            qWarning().noquote() << "The text of error" << error->Code() << "could not be read:" << Failure.what();
        }
    }
    // An error with code 99 that is still without a text gives "Fejlkode 99 ikke defineret."
    return error->Text().isEmpty() ? QStringLiteral("Fejlkode %1 ikke defineret.").arg(error->Code()) : error->Text();
}

// ---------------------------------------------------------------------------------------------------
// Property captions

QString PropertyCaption(const TKOVClass *Class, const QString &PropertyName)
{
    if (!Class)
        return PropertyName;
    // Captions are answered by instances, so a plain, unregistered instance is asked and dropped.
    TObject *instance = Class->Create();
    // Not every class creates a business object. Any other instance has no captions to ask for, so
    // it is deleted and the property name serves as caption.
    auto *obj = dynamic_cast<TKOVForretningsKlasse *>(instance);
    if (!obj) {
        delete instance;
        return PropertyName;
    }
    // The guard runs after the return value is built, and also when GetPropertyCaption throws, so
    // the temporary instance is dropped either way.
    const auto drop = qScopeGuard([obj] { obj->DestroyUnregistered(); });
    return obj->GetPropertyCaption(PropertyName);
}

// ---------------------------------------------------------------------------------------------------
// Message boxes

void SetMessageBoxHook(TKOVMessageBoxHook Hook)
{
    // An empty function brings the real boxes back.
    MessageBoxHook() = std::move(Hook);
}

namespace {

// A server text joins its lines with a carriage return, which a label draws as nothing at all: each line of
// the text (CR, CR LF or LF) is shown on its own line.
QString LinjerTilVisning(QString Text)
{
    // The pair has to go first: if single carriage returns were replaced before it, CR LF would
    // become two line feeds and show an extra empty line.
    Text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return Text;
}

} // namespace

int ShowKOVMessageBox(const QString &Text, const QString &Caption, int Flags)
{
    // With a hook set no window is built, and the hook's result is the answer. It receives the
    // text with its line ends unconverted.
    if (const auto &hook = MessageBoxHook())
        return hook(TKOVMessageBoxRequest{Text, Caption, Flags, false, QString()});

    const TButtonSet set = ButtonsOf(Flags);
    QMessageBox box(IconOf(Flags), Caption, LinjerTilVisning(Text), QMessageBox::NoButton);
    QMessageBox::StandardButtons buttons;
    for (auto b : set.Buttons)
        buttons |= b;
    box.setStandardButtons(buttons);
    // The index counts from 0: MB_DEFBUTTON2 is 0x100, which gives 1 and so No in a Yes/No box. An
    // index past the end of the list falls back to the first button.
    const int defaultIndex = (Flags >> 8) & 0xF;
    box.setDefaultButton(set.Buttons.value(defaultIndex, set.Buttons.first()));
    if (set.Escape != QMessageBox::NoButton)
        box.setEscapeButton(set.Escape);
    // Set before the box is shown, because changing a window flag hides a widget that is already
    // visible.
    if (Flags & MB_TOPMOST)
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.setWindowModality(Qt::ApplicationModal);
    GivTitelPlads(&box);
    TKOVTasterEfterVisning::Hold(&box, TKOVTasterEfterVisning::kSetMs);
    box.exec();
    QAbstractButton *clicked = box.clickedButton();
    // If the box ended without a clicked button, the escape answer counts; a NoButton there comes
    // out as IDCANCEL.
    return clicked ? ButtonId(box.standardButton(clicked)) : ButtonId(set.Escape);
}

int ShowKOVMessagingBox(const QString &Caption, const QString &Message, const QString &Details)
{
    // The fourth value is true here and false in ShowKOVMessageBox, which lets a hook tell the two
    // kinds of box apart.
    if (const auto &hook = MessageBoxHook())
        return hook(TKOVMessageBoxRequest{Message, Caption, 0, true, Details});
    // Only the message has its line ends converted; Details is passed on unchanged.
    return ExecMessagingBox(Caption, LinjerTilVisning(Message), Details);
}

// ---------------------------------------------------------------------------------------------------
// Class-to-form registry

bool TKOVFormClass::IsFormOf(const QObject *Form) const
{
    // Comparing meta objects demands the exact class: a form derived from it with its own Q_OBJECT
    // does not match, unlike with inherits().
    return Form && Form->metaObject() == FormMetaObject();
}

void RegisterFormClasses(
    const QString &ClassName, TKOVObjectFormMetaClass ObjectForm, TKOVObjectListFormMetaClass ListForm)
{
    auto &registry = FormRegistry();
    if (!registry)
        registry = std::make_unique<QHash<QString, TFormRegistryEntry>>();
    // An earlier entry is replaced as a whole. Registering a class again with a null list form
    // therefore drops the list form it had. Lower case here must match the lookup in
    // FindFormEntry.
    registry->insert(ClassName.toLower(), TFormRegistryEntry{ObjectForm, ListForm});
}

void SetBoundControlFinder(TKOVBoundControlFinder Finder)
{
    // With an empty finder FocusError finds no control, but still shows the error.
    BoundControlFinder() = std::move(Finder);
}

// ---------------------------------------------------------------------------------------------------
// TKOVSystemKlasse

KOV_BEGIN_CLASS(TKOVSystemKlasse, TKOVDBForretningsKlasse)
    .Property("UserName", &TKOVSystemKlasse::UserName, &TKOVSystemKlasse::SetUserName)
    .Property("UndefinedValues", &TKOVSystemKlasse::UndefinedValues, &TKOVSystemKlasse::SetUndefinedValues);
KOV_END_CLASS

TKOVSystemKlasse::TKOVSystemKlasse() = default;

TKOVSystemKlasse::~TKOVSystemKlasse()
{
    for (auto &database : FDatabases) {
        try {
            // A destructor is noexcept by default, so an Exception leaving it would end the
            // program. Caught inside the loop, it also does not keep the remaining connections
            // from being closed.
            database->SetConnected(false);
        } catch (const Exception &) {
            // A connection that fails to close is freed all the same.
        }
        database.reset();
    }
}

void TKOVSystemKlasse::SetPassWord(const QString &Value)
{
    // Read when GetAliasDatabase creates a connection, so a new value does not reach connections
    // already in the cache.
    FPassWord = Value;
}

void TKOVSystemKlasse::GetUserName(const QString &, QString &Value)
{
    // The alias, the unnamed parameter, plays no part: the same user name is answered for any
    // alias.
    Value = FUserName;
}

void TKOVSystemKlasse::GetPassWord(const QString &, QString &Value)
{
    Value = FPassWord;
}

TDatabase *TKOVSystemKlasse::OpenAliasDatabase(const QString &AliasName, const QString &DatabaseName)
{
    return GetAliasDatabase(AliasName, DatabaseName, true);
}

TDatabase *TKOVSystemKlasse::GetAliasDatabase(const QString &AliasName, const QString &DatabaseName, bool Connect)
{
    // Names are compared without regard to case. An empty DatabaseName accepts the first
    // connection with the alias, whatever its name. Connect matters only for a connection created
    // below.
    for (const auto &database : FDatabases) {
        if (database->AliasName().compare(AliasName, Qt::CaseInsensitive) == 0
            && (DatabaseName.isEmpty() || database->DatabaseName().compare(DatabaseName, Qt::CaseInsensitive) == 0))
            return database.get();
    }

    auto database = std::make_unique<TDatabase>();
    database->SetAliasName(AliasName);
    database->SetDatabaseName(DatabaseName);
    // The login prompt is switched off because the user name and password are supplied as
    // parameters.
    database->SetLoginPrompt(false);
    QString user;
    GetUserName(AliasName, user);
    database->SetParamValue(QStringLiteral("USER NAME"), user);
    QString password;
    GetPassWord(AliasName, password);
    database->SetParamValue(QStringLiteral("PASSWORD"), password);
    // Only an alias that uses the ACCESS driver gets these settings, and they are made while the
    // connection is still closed.
    if (Session()->GetAliasDriverName(AliasName) == QLatin1String("ACCESS")) {
        database->SetTransIsolation(tiDirtyRead);
        database->SetKeepConnection(true);
    }

    // Cached before connecting: a failed connect leaves the connection in the cache, unconnected.
    TDatabase *result = database.get();
    // The raw pointer is taken first because the move empties the local one. FDatabases owns the
    // connection from here on, so callers must not delete the result; it stays the same when the
    // cache grows.
    FDatabases.push_back(std::move(database));
    if (Connect)
        result->SetConnected(true);
    return result;
}

void TKOVSystemKlasse::GetErrorText(TKOVError *Error)
{
    if (!Error)
        return;
    // The title is filled in even if the text is already there.
    if (Error->Title().isEmpty())
        Error->SetTitle(TranslateText(QStringLiteral("Fejl")));
    // An existing text wins, so a second call on the same error leaves its text alone.
    if (!Error->Text().isEmpty())
        return;

    const int code = Error->Code();
    switch (code) {
    case 51:
    case 52:
    case 53: {
        // The field is named by the caption its class gives the property, or by the property name
        // if there is no class. Code 51 with the caption Navn becomes "Feltet [Navn] skal
        // udfyldes".
        const QString caption = PropertyCaption(Error->ErrClass(), Error->PropertyName());
        if (code == 51)
            Error->SetText(TranslateText(QStringLiteral("Feltet [") + caption) + QStringLiteral("] skal udfyldes"));
        else if (code == 52)
            Error->SetText(TranslateText(QStringLiteral("Feltet [") + caption) + QStringLiteral("] må ikke udfyldes"));
        else
            Error->SetText(TranslateText(QStringLiteral("Ugyldig værdi i feltet [") + caption) + QStringLiteral("]"));
        break;
    }
    default: {
        const QString text = BuiltInText(code);
        if (!text.isEmpty())
            Error->SetText(TranslateText(text));
        break;
    }
    }
}

int TKOVSystemKlasse::ShowMessageBox(TKOVError *Error)
{
    // The default is written back to the error. It has no button bits, so the box gets a single OK
    // button.
    if (Error->Style() == 0)
        Error->SetStyle(MB_ICONEXCLAMATION);
    const QString text = Error->Text();
    const int first = text.indexOf(QLatin1Char('|'));
    // A bar in the text selects the details box: the message is what stands before the first bar,
    // the details what follows the last, so "a|b|c" shows "a" with the details "c". Style is not
    // used on this path.
    if (first >= 0)
        return ShowKOVMessagingBox(Error->Title(), text.left(first), text.mid(text.lastIndexOf(QLatin1Char('|')) + 1));
    // Adding the bits equals combining them only while Style contains neither of them, so callers
    // leave both out of Style.
    return ShowKOVMessageBox(text, Error->Title(), Error->Style() + MB_TASKMODAL + MB_TOPMOST);
}

int TKOVSystemKlasse::ShowError(TKOVError *Error, QWidget *Control)
{
    // Without an error the call only moves the focus, so it can be used after a successful check
    // as well.
    if (!Error) {
        FocusControl(Control);
        return 0;
    }
    // A negative code ends the call silently, with neither a focus change nor a box.
    if (Error->Code() < 0)
        return 0;
    // Done before the modal box opens, so the form comes back to this control when the box closes.
    // An error whose Show is false moves the focus too, but opens no box.
    FocusControl(Control);
    if (!Error->Show())
        return 0;
    // The application's system object fills the texts; without one this object does.
    TKOVSystemKlasse *texts = SystemObject() ? SystemObject() : this;
    texts->GetErrorText(Error);
    return ShowMessageBox(Error);
}

int TKOVSystemKlasse::FocusError(QWidget *Form, TKOVError *Error)
{
    if (!Error)
        return 0;
    QWidget *control = nullptr;
    const auto &finder = BoundControlFinder();
    // The search needs the form, the finder and all three parts that identify the field. If one is
    // missing, control stays null and the error is shown without a focus change.
    if (Form && finder && Error->ErrClass() && !Error->ErrObjectID().isEmpty() && !Error->PropertyName().isEmpty()) {
        if (TKOVForretningsKlasse *obj = TaskBroker()->FindObject(Error->ErrObjectID(), Error->ErrClass(), false)) {
            // The object FindObject returned is given back through Free when the block ends, even
            // if the finder throws.
            const auto release = qScopeGuard([obj] { TKOVForretningsKlasse::Free(obj); });
            control = finder(Form, obj, Error->PropertyName());
        }
    }
    return ShowError(Error, control);
}

int TKOVSystemKlasse::FocusError(QWidget *Form, const EKOVException &E)
{
    return FocusError(Form, E.Error());
}

int TKOVSystemKlasse::FocusError(QWidget *Form, QObject *, const EKOVException &E)
{
    return FocusError(Form, E.Error());
}

int TKOVSystemKlasse::FocusError(QWidget *Form, TKOVForretningsKlasse *Obj)
{
    // A null object counts as having no error, and the result is then 0.
    return FocusError(Form, Obj ? Obj->Error() : nullptr);
}

QString TKOVSystemKlasse::TranslateText(const QString &Text) const
{
    // Returns the text untouched. GetErrorText sends its title and texts through here, so a
    // translation belongs in this method.
    return Text;
}

void TKOVSystemKlasse::FocusControl(QWidget *Control)
{
    if (!Control)
        return;
    // Climbs from the control to its window and brings each tab page on the way to the front,
    // nested tab widgets included. This comes before the CanFocus test because a control on a
    // background page is hidden until its page is current.
    for (QWidget *w = Control->parentWidget(); w && !w->isWindow(); w = w->parentWidget()) {
        // A tab page sits in the stack of its tab widget.
        auto *stack = qobject_cast<QStackedWidget *>(w->parentWidget());
        auto *tabs = stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr;
        if (tabs && tabs->indexOf(w) >= 0)
            tabs->setCurrentWidget(w);
    }
    if (CanFocus(Control))
        Control->setFocus(Qt::OtherFocusReason);
}

TKOVObjectFormMetaClass TKOVSystemKlasse::GetObjectFormClass(const QString &ClassName) const
{
    const TFormRegistryEntry *entry = FindFormEntry(ClassName);
    // Null means either that no entry was found or that the entry has no object form.
    return entry ? entry->ObjectForm : nullptr;
}

TKOVObjectListFormMetaClass TKOVSystemKlasse::GetListFormClass(const QString &ClassName) const
{
    const TFormRegistryEntry *entry = FindFormEntry(ClassName);
    return entry ? entry->ListForm : nullptr;
}

QWidget *TKOVSystemKlasse::ShowObjectForm(TKOVForretningsKlasse *Obj, TKOVObjectFormMetaClass FormClass)
{
    if (!Obj)
        return nullptr;
    // A form class given by the caller takes precedence over the registry.
    if (!FormClass)
        FormClass = GetObjectFormClass(ClassNameOf(Obj));
    if (!FormClass)
        return nullptr;
    // An open form for this object is reused, so showing the object again does not create a second
    // form of the same class.
    QWidget *form = FindObjectForm(Obj, FormClass);
    if (!form) {
        // Whatever CreateForm throws ends here as a null result, whereas ShowListFormWithList lets
        // such an exception through to its caller.
        try {
            form = FormClass->CreateForm(ApplicationMainForm(), Obj->ObjectID());
        } catch (...) {
            return nullptr;
        }
    }
    if (form)
        ShowForm(form);
    return form;
}

QWidget *TKOVSystemKlasse::ShowListForm(
    const QString &ClassName, TKOVHint *Hint, TKOVObjectListFormMetaClass ListFormClass)
{
    return ShowListFormWithList(ClassName, nullptr, ListFormClass, Hint);
}

QWidget *TKOVSystemKlasse::ShowListFormWithList(
    const QString &ClassName, TKOVObjectList *List, TKOVObjectListFormMetaClass ListFormClass, TKOVHint *Hint)
{
    if (!ListFormClass)
        ListFormClass = GetListFormClass(ClassName);
    if (!ListFormClass)
        return nullptr;
    // The search goes by form class alone, so two class names that share a list form class also
    // share one open form.
    QWidget *form = FindListForm(ListFormClass);
    if (!form)
        form = ListFormClass->CreateForm(ApplicationMainForm(), nullptr);
    ShowForm(form);
    // A list takes the hint along with it, and a hint alone is set only when there is no list.
    // With neither, a reused form keeps what it was showing.
    if (List)
        ListFormClass->SetList(form, List, Hint);
    else if (Hint)
        ListFormClass->SetHint(form, Hint);
    return form;
}

// ---------------------------------------------------------------------------------------------------

TKOVSystemKlasse *SystemObject()
{
    return GSystemObject;
}

void SetSystemObject(TKOVSystemKlasse *Obj)
{
    // Ownership does not pass: the previous object is not deleted, and null is accepted to clear
    // the pointer.
    GSystemObject = Obj;
}
