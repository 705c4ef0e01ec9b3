#include "platform/WireCipher.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include <openssl/evp.h>

#include "platform/Base64.h"
#include "platform/CipherContext.h"
#include "platform/Exception.h"
#include "platform/Q27Config.h"
#include "platform/Win1252.h"

namespace {

constexpr char kBodyPrefix[] = "{\"content\": \"";
constexpr char kBodySuffix[] = "\"}";
constexpr qsizetype kBodyPrefixLength = sizeof(kBodyPrefix) - 1;
constexpr qsizetype kBodySuffixLength = sizeof(kBodySuffix) - 1;

[[noreturn]] void EncipherFailed()
{
    throw Exception(QStringLiteral("TWireCipher.Encrypt: the cipher failed"));
}

// Enciphers Length bytes at Buffer in place; Buffer has room for one more block. Answers the cipher
// length.
qsizetype EncryptInPlace(const unsigned char *Key, const unsigned char *Iv, unsigned char *Buffer, qsizetype Length)
{
    TCipherCtx ctx(EVP_CIPHER_CTX_new());
    int written = 0;
    int last = 0;
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, Key, Iv) != 1
        || EVP_EncryptUpdate(ctx.get(), Buffer, &written, Buffer, int(Length)) != 1
        || EVP_EncryptFinal_ex(ctx.get(), Buffer + written, &last) != 1)
        EncipherFailed();
    return qsizetype(written) + last;
}

} // namespace

TWireCipher::TWireCipher(QByteArrayView Key, QByteArrayView Iv)
{
    if (Key.size() != 32)
        throw Exception(QStringLiteral("TWireCipher: the transport key must be 32 characters long"));
    if (Iv.size() != 16)
        throw Exception(QStringLiteral("TWireCipher: the transport IV must be 16 characters long"));
    std::memcpy(FKey, Key.data(), 32);
    std::memcpy(FIv, Iv.data(), 16);
}

TWireCipher TWireCipher::FromConfig()
{
    const TQ27Config config = Q27Config();
    config.CheckTransport();
    return TWireCipher(config.TransportKey, config.TransportIv);
}

QByteArray TWireCipher::Encrypt(QByteArrayView Plain) const
{
    QByteArray out(Plain.size() + 16, Qt::Uninitialized);
    if (!Plain.isEmpty())
        std::memcpy(out.data(), Plain.data(), size_t(Plain.size()));
    out.truncate(EncryptInPlace(FKey, FIv, reinterpret_cast<unsigned char *>(out.data()), Plain.size()));
    return out;
}

QByteArray TWireCipher::Decrypt(QByteArrayView Cipher) const
{
    if (Cipher.isEmpty() || Cipher.size() % 16 != 0)
        throw Exception(QStringLiteral("TWireCipher.Decrypt: the cipher text is not whole blocks"));
    TCipherCtx ctx(EVP_CIPHER_CTX_new());
    QByteArray out(Cipher.size() + 16, Qt::Uninitialized);
    auto *o = reinterpret_cast<unsigned char *>(out.data());
    int written = 0;
    int last = 0;
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, FKey, FIv) != 1
        || EVP_DecryptUpdate(
               ctx.get(), o, &written, reinterpret_cast<const unsigned char *>(Cipher.data()), int(Cipher.size()))
            != 1
        || EVP_DecryptFinal_ex(ctx.get(), o + written, &last) != 1)
        throw Exception(QStringLiteral("TWireCipher.Decrypt: wrong key or padding"));
    out.truncate(qsizetype(written) + last);
    return out;
}

namespace {

// A request text of this many units or more is converted, enciphered and encoded on two threads at once: CBC
// enciphers block after block, so a second core converts the text ahead of the cipher and encodes behind it.
constexpr qsizetype kPipelineUnits = 128 * 1024;
// The pieces the threads hand on: units converted, bytes enciphered (a multiple of the cipher's block).
constexpr qsizetype kFirstUnits = 64 * 1024;
constexpr qsizetype kConvertUnits = 16 * 1024;
constexpr int kCipherStep = 32 * 1024;
// Marks the last count a thread hands on.
constexpr int kFinished = 1 << 30;

// Waits until Value is no longer Seen: the other thread hands on its next piece within microseconds, so it
// spins a while before it sleeps (and a thread that did not sleep costs the other no wake-up).
int WaitForChange(const std::atomic<int> &Value, int Seen)
{
    for (int i = 0; i < 4000; ++i) {
        const int now = Value.load(std::memory_order_acquire);
        if (now != Seen)
            return now;
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
    }
    Value.wait(Seen, std::memory_order_acquire);
    return Value.load(std::memory_order_acquire);
}

// The thread kept for the second half of large bodies, so that a body does not wait for a thread to start.
// It takes one body at a time; a body that finds it busy starts a thread of its own.
class TPipelineHelper
{
public:
    static TPipelineHelper &Instance()
    {
        static TPipelineHelper helper;
        return helper;
    }

    // Runs Job on the kept thread, or on a new one when it is busy; Finished is set when the job is done.
    void Run(std::function<void()> Job, const std::shared_ptr<std::atomic<int>> &Finished)
    {
        {
            std::lock_guard guard(FLock);
            if (!FJob && !FStop) {
                FJob = std::move(Job);
                FFinished = Finished;
                FWake.notify_one();
                return;
            }
        }
        std::thread([Job = std::move(Job), Finished] {
            Job();
            Finished->store(1, std::memory_order_release);
            Finished->notify_one();
        }).detach();
    }

    ~TPipelineHelper()
    {
        {
            std::lock_guard guard(FLock);
            FStop = true;
            FWake.notify_one();
        }
        FThread.join();
    }

private:
    TPipelineHelper()
        : FThread([this] { Loop(); })
    { }

    void Loop()
    {
        std::unique_lock lock(FLock);
        for (;;) {
            FWake.wait(lock, [this] { return FJob || FStop; });
            if (FStop)
                return;
            std::function<void()> job = FJob;
            const std::shared_ptr<std::atomic<int>> finished = FFinished;
            lock.unlock();
            job();
            lock.lock();
            FJob = nullptr;
            finished->store(1, std::memory_order_release);
            finished->notify_one();
        }
    }

    std::mutex FLock;
    std::condition_variable FWake;
    std::function<void()> FJob;
    // Shared with the body that waits on it, which may be gone once it is set.
    std::shared_ptr<std::atomic<int>> FFinished;
    bool FStop = false;
    std::thread FThread;
};

// Writes the Base64 of the cipher of Text's Windows-1252 bytes at Out, which has room for
// MaxBase64Length(Text); answers its end. Buffer has room for Text.size() + 16 bytes.
char *EncipherSerially(const unsigned char *Key, const unsigned char *Iv, QStringView Text, unsigned char *Buffer,
    char *Out, bool LineBreaks)
{
    const qsizetype length = Win1252::FromUnicode(Text, reinterpret_cast<char *>(Buffer));
    const qsizetype cipherLength = EncryptInPlace(Key, Iv, Buffer, length);
    return TBase64::EncodeTo(Buffer, cipherLength, Out, LineBreaks);
}

// The same on two threads: this one enciphers the bytes as the other converts them, which then encodes
// them as they are enciphered. The pieces of Base64 are whole lines (57 bytes) and whole blocks (16 bytes).
char *EncipherPipelined(const unsigned char *Key, const unsigned char *Iv, QStringView Text, unsigned char *Buffer,
    char *Out, bool LineBreaks)
{
    // Each on a cache line of its own: the threads write them in turn.
    alignas(64) std::atomic<int> converted{0};
    alignas(64) std::atomic<int> enciphered{0};
    alignas(64) char *end = nullptr;
    const qsizetype unit = LineBreaks ? 57 * 16 : 3 * 16;
    const char16_t *p = Text.utf16();
    const qsizetype n = Text.size();
    // Converts the next piece of about Units units from At on; a surrogate pair stays in one piece (it is
    // one byte).
    auto convertPiece = [&](qsizetype &At, int &Written, qsizetype Units) {
        qsizetype stop = std::min(At + Units, n);
        if (stop < n && p[stop - 1] >= 0xD800 && p[stop - 1] <= 0xDBFF)
            ++stop;
        Written += int(Win1252::FromUnicode(Text.sliced(At, stop - At), reinterpret_cast<char *>(Buffer) + Written));
        At = stop;
        converted.store(At == n ? Written | kFinished : Written, std::memory_order_release);
    };
    // The first piece is converted here, so that the cipher has work while the helper starts.
    qsizetype firstAt = 0;
    int firstWritten = 0;
    convertPiece(firstAt, firstWritten, kFirstUnits);
    const auto helperDone = std::make_shared<std::atomic<int>>(0);
    auto helper = [&, at = firstAt, written = firstWritten]() mutable {
        while (at < n) {
            convertPiece(at, written, kConvertUnits);
            converted.notify_one();
        }
        char *o = Out;
        int encoded = 0;
        for (;;) {
            const int state = enciphered.load(std::memory_order_acquire);
            const int ready = state & ~kFinished;
            if (state & kFinished) {
                end = TBase64::EncodeTo(Buffer + encoded, ready - encoded, o, LineBreaks);
                return;
            }
            const qsizetype take = (ready - encoded) / unit * unit;
            if (take > 0) {
                o = TBase64::EncodeTo(Buffer + encoded, take, o, LineBreaks);
                encoded += int(take);
                continue;
            }
            WaitForChange(enciphered, state);
        }
    };
    TPipelineHelper::Instance().Run(helper, helperDone);

    bool ok = false;
    int done = 0;
    TCipherCtx ctx(EVP_CIPHER_CTX_new());
    if (ctx && EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, Key, Iv) == 1) {
        for (;;) {
            const int state = converted.load(std::memory_order_acquire);
            const int ready = state & ~kFinished;
            const int take = std::min((ready - done) & ~15, kCipherStep);
            int written = 0;
            if (take > 0) {
                if (EVP_EncryptUpdate(ctx.get(), Buffer + done, &written, Buffer + done, take) != 1)
                    break;
                done += written;
                enciphered.store(done, std::memory_order_release);
                enciphered.notify_one();
                continue;
            }
            if (state & kFinished) {
                // The last part block is kept by the cipher and comes out padded.
                int last = 0;
                if (EVP_EncryptUpdate(ctx.get(), Buffer + done, &written, Buffer + done, ready - done) != 1
                    || EVP_EncryptFinal_ex(ctx.get(), Buffer + done, &last) != 1)
                    break;
                done += last;
                ok = true;
                break;
            }
            WaitForChange(converted, state);
        }
    }
    // The helper ends in either case; on a failure its Base64 is not used.
    for (int state = converted.load(std::memory_order_acquire); !(state & kFinished);)
        state = WaitForChange(converted, state);
    enciphered.store(done | kFinished, std::memory_order_release);
    enciphered.notify_one();
    for (int state = helperDone->load(std::memory_order_acquire); !state;)
        state = WaitForChange(*helperDone, state);
    if (!ok)
        EncipherFailed();
    return end;
}

// The longest Base64 of a text: its bytes are at most its units.
qsizetype MaxBase64Length(QStringView Text, bool LineBreaks)
{
    return TBase64::EncodedLength((Text.size() / 16 + 1) * 16, LineBreaks);
}

// The Base64 of the cipher of Text written at Out, for the length MaxBase64Length(Text); answers its end.
char *EncipherToBase64(const unsigned char *Key, const unsigned char *Iv, QStringView Text, char *Out, bool LineBreaks)
{
    auto buffer = std::make_unique_for_overwrite<unsigned char[]>(size_t(Text.size()) + 16);
    if (Text.size() >= kPipelineUnits && Text.size() < kFinished) {
        try {
            return EncipherPipelined(Key, Iv, Text, buffer.get(), Out, LineBreaks);
        } catch (const std::system_error &) {
            // No thread to be had: the same on this one.
        }
    }
    return EncipherSerially(Key, Iv, Text, buffer.get(), Out, LineBreaks);
}

} // namespace

QByteArray TWireCipher::EncryptText(QStringView Text, bool LineBreaks) const
{
    // Room is left before and after the text for the body's frame: prepended and appended there, it is
    // written around the text without copying it.
    QByteArray out(kBodyPrefixLength + MaxBase64Length(Text, LineBreaks) + kBodySuffixLength, Qt::Uninitialized);
    out.truncate(EncipherToBase64(FKey, FIv, Text, out.data() + kBodyPrefixLength, LineBreaks) - out.constData());
    out.remove(0, kBodyPrefixLength);
    return out;
}

QString TWireCipher::DecryptText(QByteArrayView Base64) const
{
    return Win1252::ToUnicode(Decrypt(TBase64::decode(Base64)));
}

QByteArray TWireCipher::RequestBody(QStringView Text) const
{
    QByteArray body(kBodyPrefixLength + MaxBase64Length(Text, false) + kBodySuffixLength, Qt::Uninitialized);
    char *o = body.data();
    std::memcpy(o, kBodyPrefix, kBodyPrefixLength);
    o = EncipherToBase64(FKey, FIv, Text, o + kBodyPrefixLength, false);
    std::memcpy(o, kBodySuffix, kBodySuffixLength);
    body.truncate(o + kBodySuffixLength - body.constData());
    return body;
}
