/*
 * Replaces one font file with another for the lifetime of a TLargeFontHandler. Its constructor
 * runs Activate and its destructor Restore, with FSwapped telling Restore whether there is a swap
 * to undo. Both reach the system only through IQ27FontSystem, so the order of calls can be
 * observed with another implementation.
 */
#include "controls/Q27Fonts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QHash>
#include <QWidget>

namespace {

// The platform's font set-up. The configuration keys of the large-font check do not exist on this
// platform, so the check finds no large font and nothing is swapped; the font operations work on
// the application's own font set.
class TPlatformFontSystem final : public IQ27FontSystem
{
public:
    QStringList KeyValues(const QString &) override { return {}; }

    void RemoveFontResource(const QString &FileName) override
    {
        // Qt removes a font by the id it gave when adding it, so a name not added through this
        // object is ignored.
        const auto it = FFontIds.find(FileName);
        if (it == FFontIds.end())
            return;
        QFontDatabase::removeApplicationFont(it.value());
        FFontIds.erase(it);
    }

    void AddFontResource(const QString &FileName) override
    {
        const int id = QFontDatabase::addApplicationFont(FileName);
        // A negative id means the font could not be loaded; nothing is recorded.
        if (id >= 0)
            FFontIds.insert(FileName, id);
    }

    void BroadcastFontChange(bool Posted) override
    {
        // Widgets need a QApplication; without one, as late in program shutdown, there is nobody
        // to tell.
        if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
            return;
        const auto windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            // postEvent takes ownership, so each window needs its own heap event; sendEvent does
            // not, so a local one serves.
            if (Posted)
                QCoreApplication::postEvent(window, new QEvent(QEvent::ApplicationFontChange));
            else {
                QEvent event(QEvent::ApplicationFontChange);
                QCoreApplication::sendEvent(window, &event);
            }
        }
    }

private:
    QHash<QString, int> FFontIds;
};

} // namespace

const QStringList TLargeFontHandler::FontKeys = {QStringLiteral("HKEY_CURRENT_CONFIG\\Display\\Fonts"),
    QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Fonts")};
const QString TLargeFontHandler::LargeFont = QStringLiteral("sseriff.fon");
const QString TLargeFontHandler::SmallFont = QStringLiteral("sserife.fon");

TLargeFontHandler::TLargeFontHandler(std::unique_ptr<IQ27FontSystem> FontSystem)
    : FFontSystem(FontSystem ? std::move(FontSystem) : std::make_unique<TPlatformFontSystem>())
{
    Activate();
}

TLargeFontHandler::~TLargeFontHandler()
{
    Restore();
}

void TLargeFontHandler::Activate()
{
    bool removed = false;
    try {
        bool large = false;
        for (const QString &key : FontKeys) {
            // Compares whole entries: "SSERIFF.FON" matches, a full path ending in that name does
            // not.
            if (FFontSystem->KeyValues(key).contains(LargeFont, Qt::CaseInsensitive)) {
                large = true;
                break;
            }
        }
        if (!large)
            return;
        FFontSystem->RemoveFontResource(LargeFont);
        removed = true;
        FFontSystem->AddFontResource(SmallFont);
        // Set before the broadcast, so that if telling the windows throws, Restore still undoes
        // the swap. If adding the small font throws, the flag is still false and the handler below
        // puts the large one back.
        FSwapped = true;
        FFontSystem->BroadcastFontChange(true);
    } catch (...) {
        // The swap is cosmetic: on failure the program runs with the fonts it had.
        if (removed && !FSwapped) {
            try {
                FFontSystem->AddFontResource(LargeFont);
            } catch (...) { }
        }
    }
}

void TLargeFontHandler::Restore()
{
    if (!FSwapped)
        return;
    // Cleared first, so an explicit call followed by the destructor restores once.
    FSwapped = false;
    try {
        FFontSystem->RemoveFontResource(SmallFont);
        FFontSystem->AddFontResource(LargeFont);
        // Sent at once, since a posted event would need an event loop that may no longer run.
        FFontSystem->BroadcastFontChange(false);
    } catch (...) {
        // As in Activate.
    }
}

TLargeFontHandler *LargeFontHandler()
{
    // The static keeps ownership; callers must not delete the pointer.
    static const std::unique_ptr<TLargeFontHandler> handler = std::make_unique<TLargeFontHandler>();
    return handler.get();
}
