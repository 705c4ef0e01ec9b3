#pragma once

// Built-in values of q27.conf, shared by the client and the stand-in server so that both agree out of
// the box. They are development values: a real installation replaces every one of them in q27.conf.

namespace Q27ConfigDefaults {

// [endpoints]
inline constexpr char ProductionEndpoint[] = "http://localhost:7070/clientapi";
inline constexpr char TestEndpoint[] = "http://localhost:7070/clientapi";
inline constexpr char LocalEndpoint[] = "http://localhost:7070/clientapi";

// [transport]: the characters themselves are the key and IV bytes (not decoded from hexadecimal).
inline constexpr char TransportKey[] = "6A3F19C2B7E04D5A8C1F2E3D4B5A6978";
inline constexpr char TransportIv[] = "0F1E2D3C4B5A6978";

// [credentials]: 32 hexadecimal digits, the 128-bit key of the user-name and password encoding.
inline constexpr char CredentialsKey[] = "3C9A51E7D2084B6F95A1C3E70D4B2F86";

// [service]: the account used for calls made while nobody is logged on.
inline constexpr char ServiceUser[] = "Q27SERVICE";
inline constexpr char ServicePassword[] = "q27-service-dev";

// [efaktura]: the host of the public e-invoicing service whose pages the client shows (vouchers on
// their way to a business).
inline constexpr char EfakturaHost[] = "efaktura.example";

// [pelvar]: the web site of the sister sales product, which the menus' "P&elvar..." opens.
inline constexpr char PelvarWeb[] = "https://pelvar.example";
// [skat]: the tax authority's VAT self-service page, opened after a return is locked for it.
inline constexpr char SkatMomsTastSelv[] = "https://skat.example/moms";

// [update]: the key that client releases and tools' setup programs in the update catalog are signed
// with: base64 of an Ed25519 public key in DER form (SubjectPublicKeyInfo). This is the demo key; its
// private half is no secret, so an installation that fetches real updates must set its own.
inline constexpr char UpdatePublicKey[] = "MCowBQYDK2VwAyEAbcYkzZ39LLCvFk01PmgUmyxtv8LqV3rPc8gUFGLgfSw=";

// [mail]: the program that hands a new mail with attachments to the user's mail program.
inline constexpr char MailProgram[] = "xdg-email";

} // namespace Q27ConfigDefaults
