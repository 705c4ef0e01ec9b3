/*
 * Registers the cash book classes under the property names that grid columns and paths use, and
 * builds the grid, controller and objects for each test. A test adds its columns, calls Bind,
 * creates objects and then shows them with ShowObjects. Created objects are collected in FOwned,
 * whose reference keeps them alive until TearDown. The remaining helpers read back cell texts,
 * list contents and reference counts.
 */
#include "KOVObjectListCtrlTestSupport.h"

#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVClassRegistration.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVTaskBroker.h"

KOV_BEGIN_CLASS(TGKonto, TKOVForretningsKlasse)
    .Property("Nummer", &TGKonto::Nummer, &TGKonto::SetNummer)
    .Property("Navn", &TGKonto::Navn, &TGKonto::SetNavn)
    .ReadOnly("Poster", &TGKonto::Poster);
// The list of entries is registered as read-only: its contents may change, but the list is not
// replaced.
KOV_END_CLASS

KOV_BEGIN_CLASS(TGPost, TKOVForretningsKlasse)
    .Property("Tekst", &TGPost::Tekst, &TGPost::SetTekst)
    .Property("Beloeb", &TGPost::Beloeb, &TGPost::SetBeloeb)
    .Property("Antal", &TGPost::Antal, &TGPost::SetAntal)
    .Property("Bogfoert", &TGPost::Bogfoert, &TGPost::SetBogfoert)
    .Property("Note", &TGPost::Note, &TGPost::SetNote)
    .Property("Dato", &TGPost::Dato, &TGPost::SetDato)
    .Property("Konto", &TGPost::Konto, &TGPost::SetKonto);
KOV_END_CLASS

KOV_BEGIN_CLASS(TGLogiskPost, TGPost);
// Adds no properties, so paths such as "Tekst" resolve through TGPost.
KOV_END_CLASS

QVariant TGPost::GetPropertyByName(const QString &Name)
{
    // Direct getters such as Tekst() still work on a broken entry, so RowTexts can read it.
    if (Broken)
        throw EKOVPartialLoadException(QStringLiteral("TGPost: vanished"));
    return TKOVForretningsKlasse::GetPropertyByName(Name);
}

bool TGPost::ValidateProperty(const QString &Name)
{
    // Zero is accepted; -1 is refused.
    if (Name == QLatin1String("Antal") && FAntal < 0)
        return SetErrorText(Name, 301, QStringLiteral("Antal er negativ"));
    return TKOVForretningsKlasse::ValidateProperty(Name);
}

namespace KOVObjectListCtrlTestSupport {

// SetUp and TearDown share this list, so what is registered is also unregistered. The base TGPost
// precedes its descendant.
QList<const TKOVClass *> GridClasses()
{
    return {TGKonto::StaticClass(), TGPost::StaticClass(), TGLogiskPost::StaticClass()};
}

} // namespace KOVObjectListCtrlTestSupport

void KOVObjectListCtrlFixture::SetUp()
{
    // The typed values are told apart by their registered classes.
    RegisterKOVToolsClasses();
    for (const TKOVClass *cls : KOVObjectListCtrlTestSupport::GridClasses())
        RegisterClass(cls);
    // The small window keeps most rows of a long list out of view.
    Show(400, 300);
}

void KOVObjectListCtrlFixture::TearDown()
{
    // The grid goes first, while its controller and objects still exist, because its destructor
    // gives back references and views. The classes are unregistered last, after their objects are
    // freed.
    delete FGrid;
    FGrid = nullptr;
    delete FController;
    delete FSession;
    for (TKOVForretningsKlasse *obj : FOwned)
        TKOVForretningsKlasse::Free(obj);
    for (const TKOVClass *cls : KOVObjectListCtrlTestSupport::GridClasses())
        UnRegisterClass(cls);
}

TObjectColumn *KOVObjectListCtrlFixture::AddColumn(const QString &Title, const QString &Property, TColumnType Type)
{
    // An empty Property gives an unbound column.
    TObjectColumn *column = FGrid->KOVColumns()->Add();
    column->ColName = Title;
    column->PropertyName = Property;
    column->ColType = Type;
    column->ColWidth = 70;
    return column;
}

void KOVObjectListCtrlFixture::Bind(const QString &Class)
{
    // Ends the design, so columns are added before Bind.
    FGrid->Loaded();
    FController = new TKOVObjectController();
    FController->SetKOVClassType(Class);
    FGrid->SetKOVLookupObjectController(FController);
}

void KOVObjectListCtrlFixture::BindEditable()
{
    Bind();
    FSession = new TKOVEditSession();
    FController->SetKOVEditSession(FSession);
    FGrid->SetKOVEditable(true);
}

TGKonto *KOVObjectListCtrlFixture::NewKonto(int Nummer, const QString &Navn)
{
    auto *konto = CreateNew<TGKonto>();
    FOwned.push_back(konto);
    konto->SetNummer(Nummer);
    konto->SetNavn(Navn);
    return konto;
}

void KOVObjectListCtrlFixture::ShowObjects(const std::vector<TKOVForretningsKlasse *> &Objects)
{
    TKOVObjectList list;
    for (TKOVForretningsKlasse *obj : Objects)
        list.Add(obj);
    FGrid->ShowList(&list);
    // The grid lives on with its own references after this list is emptied.
    list.Clear();
}

QStringList KOVObjectListCtrlFixture::ColumnTexts(int GridCol) const
{
    QStringList texts;
    // An empty grid still yields one empty text.
    for (int row = FGrid->FixedRows(); row < FGrid->RowCount(); ++row)
        texts.append(FGrid->Cells(GridCol, row));
    return texts;
}

QStringList KOVObjectListCtrlFixture::RowTexts() const
{
    QStringList texts;
    // Reads the object list, not the cells; the two differ after RemoveObject until a redraw.
    for (TObject *obj : *FGrid->GetObjectList())
        texts.append(static_cast<TGPost *>(obj)->Tekst());
    return texts;
}

int KOVObjectListCtrlFixture::Refs(const TKOVForretningsKlasse *Obj)
{
    // An object held by the test alone counts 1.
    return TaskBroker()->GetRefCount(Obj);
}

int KOVObjectListCtrlFixture::Views(const TKOVForretningsKlasse *Obj)
{
    return TaskBroker()->GetViewCount(Obj);
}
