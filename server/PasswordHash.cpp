/*
 * Derives password hashes with PBKDF2 and checks passwords against them. Making, checking and the
 * dummy check share one derivation, so at equal iteration counts they do the same work. New hashes
 * take a process-wide count, while a check uses the count kept with the hash.
 */
#include "PasswordHash.h"

#include <atomic>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "platform/Exception.h"

namespace {

constexpr int kSaltBytes = 16;
// Matches rejects any other length, so changing this makes every hash already stored fail.
constexpr int kHashBytes = 32;

std::atomic<int> gNewIterations{TPasswordHash::DefaultIterations};

QByteArray Derive(QByteArrayView Password, QByteArrayView Salt, int Iterations)
{
    QByteArray out(kHashBytes, Qt::Uninitialized);
    if (Iterations <= 0
        || PKCS5_PBKDF2_HMAC(Password.data(), int(Password.size()),
               reinterpret_cast<const unsigned char *>(Salt.data()), int(Salt.size()), Iterations, EVP_sha256(),
               kHashBytes, reinterpret_cast<unsigned char *>(out.data()))
            != 1)
        throw Exception(QStringLiteral("PBKDF2 failed"));
    return out;
}

} // namespace

int TPasswordHash::NewIterations()
{
    // Relaxed order is enough, as no other data is published through the count.
    return gNewIterations.load(std::memory_order_relaxed);
}

void TPasswordHash::SetNewIterations(int Iterations)
{
    gNewIterations.store(Iterations, std::memory_order_relaxed);
}

TPasswordHash TPasswordHash::Make(QByteArrayView Password, int Iterations)
{
    TPasswordHash h;
    h.Salt.resize(kSaltBytes);
    if (RAND_bytes(reinterpret_cast<unsigned char *>(h.Salt.data()), kSaltBytes) != 1)
        throw Exception(QStringLiteral("no random bytes for a password salt"));
    h.Iterations = Iterations;
    h.Hash = Derive(Password, h.Salt, Iterations);
    return h;
}

bool TPasswordHash::Matches(QByteArrayView Password) const
{
    // An incomplete record, such as a default-constructed one, matches nothing instead of raising;
    // the size test also keeps CRYPTO_memcmp within Hash.
    if (Hash.size() != kHashBytes || Salt.isEmpty() || Iterations <= 0)
        return false;
    const QByteArray candidate = Derive(Password, Salt, Iterations);
    return CRYPTO_memcmp(candidate.constData(), Hash.constData(), kHashBytes) == 0;
}

void TPasswordHash::Burn(QByteArrayView Password)
{
    // A fixed salt will do because the result is discarded.
    static const QByteArray salt(kSaltBytes, '\x5a');
    (void)Derive(Password, salt, NewIterations());
}
