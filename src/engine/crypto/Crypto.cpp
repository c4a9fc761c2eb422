/*
 * Wraps libsodium for random bytes, hashes, signatures, sealing with a passphrase and hex, with
 * keys and results as byte strings. libsodium has to be initialised first, which Buffer does
 * whenever it makes room for a result. Unseal, Verify and FromHex answer bad input with none or
 * false, while a secret of the wrong size or a lack of memory throws.
 */
#include "engine/crypto/Crypto.h"

#include <sodium.h>

#include <stdexcept>

namespace vc::Crypto {
namespace {

// KeyBytes measures both the secret, which is a seed, and the public key, so it must match both of
// libsodium's sizes.
static_assert(KeyBytes == crypto_sign_SEEDBYTES);
static_assert(KeyBytes == crypto_sign_PUBLICKEYBYTES);

// A sealed value is the salt, the nonce and the ciphertext.
constexpr std::size_t SaltBytes = crypto_pwhash_SALTBYTES;
constexpr std::size_t HeaderBytes = SaltBytes + crypto_secretbox_NONCEBYTES;

void Initialise() {
    // Calling sodium_init again gives 1, which is no failure, so repeated calls are fine.
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::string Buffer(std::size_t size) {
    Initialise();
    return std::string(size, '\0');
}

struct KeyPair {
    explicit KeyPair(std::string_view secret) {
        if (secret.size() != KeyBytes) throw std::invalid_argument("A signing key has 32 bytes");
        crypto_sign_seed_keypair(Out(publicKey), Out(expanded), In(secret));
    }
    // Member initialisers run before the constructor's body, so libsodium is started and both
    // strings have their size when the pair is written into them.
    std::string publicKey = Buffer(crypto_sign_PUBLICKEYBYTES);
    std::string expanded = Buffer(crypto_sign_SECRETKEYBYTES);
};

// Reads only the first SaltBytes of `salt`, so callers pass a whole header or sealed value, which
// must be at least that long. Sealed values do not record the limits: changing them makes existing
// ones unreadable.
std::string DeriveKey(std::string_view passphrase, std::string_view salt) {
    auto key = Buffer(crypto_secretbox_KEYBYTES);
    if (crypto_pwhash(Out(key), key.size(), passphrase.data(), passphrase.size(), In(salt),
                      crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                      crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("Too little memory to derive a key");
    return key;
}

} // namespace

std::string RandomBytes(std::size_t count) {
    auto bytes = Buffer(count);
    randombytes_buf(bytes.data(), count);
    return bytes;
}

std::string Hash(std::string_view data) {
    auto hash = Buffer(crypto_generichash_BYTES);
    crypto_generichash(Out(hash), hash.size(), In(data), data.size(), nullptr, 0);
    return hash;
}

std::string PublicKey(std::string_view secret) {
    return KeyPair(secret).publicKey;
}

std::string Sign(std::string_view message, std::string_view secret) {
    auto signature = Buffer(crypto_sign_BYTES);
    // The temporary KeyPair lives until the end of the statement, so the pointer into it holds for
    // the call.
    crypto_sign_detached(Out(signature), nullptr, In(message), message.size(), In(KeyPair(secret).expanded));
    return signature;
}

bool Verify(std::string_view message, std::string_view signature, std::string_view publicKey) {
    Initialise();
    // libsodium reads a fixed number of bytes through these pointers, so the sizes are checked
    // before the call.
    return signature.size() == crypto_sign_BYTES && publicKey.size() == KeyBytes &&
           crypto_sign_verify_detached(In(signature), In(message), message.size(), In(publicKey)) == 0;
}

std::string Seal(std::string_view plain, std::string_view passphrase) {
    // Fresh salt and nonce for each call, so sealing the same text twice gives different results.
    const auto header = RandomBytes(HeaderBytes);
    auto cipher = Buffer(plain.size() + crypto_secretbox_MACBYTES);
    crypto_secretbox_easy(Out(cipher), In(plain), plain.size(), In(header) + SaltBytes,
                          In(DeriveKey(passphrase, header)));
    return header + cipher;
}

std::optional<std::string> Unseal(std::string_view sealed, std::string_view passphrase) {
    // Keeps the subtraction below from wrapping around. A value of exactly this size unseals to an
    // empty text.
    if (sealed.size() < HeaderBytes + crypto_secretbox_MACBYTES) return std::nullopt;
    const auto cipher = sealed.substr(HeaderBytes);
    auto plain = Buffer(cipher.size() - crypto_secretbox_MACBYTES);
    // Fails alike for a wrong passphrase and for altered bytes, as the authentication tag matches
    // neither.
    if (crypto_secretbox_open_easy(Out(plain), In(cipher), cipher.size(), In(sealed) + SaltBytes,
                                   In(DeriveKey(passphrase, sealed))) != 0)
        return std::nullopt;
    return plain;
}

std::string ToHex(std::string_view bytes) {
    auto text = Buffer(bytes.size() * 2);
    // The extra byte is the terminating zero, written over the string's own terminator.
    sodium_bin2hex(text.data(), text.size() + 1, In(bytes), bytes.size());
    return text;
}

std::optional<std::string> FromHex(std::string_view text) {
    auto bytes = Buffer(text.size() / 2);
    // With no characters to ignore and no end pointer, the whole text must be hex: "abc" or "zz"
    // gives none.
    if (sodium_hex2bin(Out(bytes), bytes.size(), text.data(), text.size(), nullptr, nullptr, nullptr) != 0)
        return std::nullopt;
    return bytes;
}

} // namespace vc::Crypto
