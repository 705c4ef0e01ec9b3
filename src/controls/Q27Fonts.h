#pragma once

// The large-font handler: on a system that uses the large variant of the standard dialog font, the
// program swaps it for the small one while it runs, so that its forms keep their layout, and swaps
// back at the end.

#include <memory>

#include <QStringList>

// What the handler needs of the system's font set-up; the platform's one by default, a double in
// tests.
class IQ27FontSystem
{
public:
    virtual ~IQ27FontSystem() = default;
    // The data of the values under a configuration key; empty when there is no such key.
    virtual QStringList KeyValues(const QString &Key) = 0;
    virtual void RemoveFontResource(const QString &FileName) = 0;
    virtual void AddFontResource(const QString &FileName) = 0;
    // Tells every top-level window that the fonts changed; Posted delivers it later.
    virtual void BroadcastFontChange(bool Posted) = 0;
};

class TLargeFontHandler
{
public:
    // Keys searched, in order, for the large font file.
    static const QStringList FontKeys;
    static const QString LargeFont;
    static const QString SmallFont;

    // Activates at once. Without a font system the platform's is used; the handler keeps it.
    explicit TLargeFontHandler(std::unique_ptr<IQ27FontSystem> FontSystem = nullptr);
    // Restores.
    ~TLargeFontHandler();
    TLargeFontHandler(const TLargeFontHandler &) = delete;
    TLargeFontHandler &operator=(const TLargeFontHandler &) = delete;

    // In large-font mode: the small font replaces the large one and the windows are told. Any
    // failure leaves everything as it was.
    void Activate();
    // Undoes what Activate did.
    void Restore();
    bool Swapped() const { return FSwapped; }

private:
    std::unique_ptr<IQ27FontSystem> FFontSystem;
    bool FSwapped = false;
};

// The program's one handler: made on the first call (the product's start-up step), freed when the
// program ends.
TLargeFontHandler *LargeFontHandler();
