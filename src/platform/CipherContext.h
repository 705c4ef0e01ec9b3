#pragma once

// An OpenSSL cipher context that frees itself.

#include <memory>

#include <openssl/evp.h>

struct TCipherCtxDeleter
{
    void operator()(EVP_CIPHER_CTX *Ctx) const { EVP_CIPHER_CTX_free(Ctx); }
};
using TCipherCtx = std::unique_ptr<EVP_CIPHER_CTX, TCipherCtxDeleter>;
