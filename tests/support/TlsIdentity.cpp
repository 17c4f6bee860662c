/*
 * Makes a P-256 key and a certificate signed with that same key, writes the certificate to a PEM
 * file for the client side and loads both into a server context. Only the certificate reaches the
 * disk. Names, dates, public key and extensions have to be set before the signing step, because
 * the signature covers them.
 */
#include "TlsIdentity.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <stdexcept>

namespace qorsdk::test {

namespace {

void require(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("TLS test identity: ") + what);
}

void addExtension(X509* certificate, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // The certificate is passed as both issuer and subject because it signs itself.
    X509V3_set_ctx(&ctx, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    require(extension && X509_add_ext(certificate, extension, -1) == 1, "extension");
    // X509_add_ext stores a copy, so this extension still belongs to the function.
    X509_EXTENSION_free(extension);
}

}  // namespace

TlsIdentity::TlsIdentity() {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    require(key, "key");
    X509* certificate = X509_new();
    // The stored number is zero-based: 2 means X.509 version 3, the version that allows
    // extensions.
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    // Valid from one hour ago, which tolerates a slightly slow clock, until 24 hours from now.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 24 * 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(certificate, name);
    addExtension(certificate, NID_basic_constraints, "critical,CA:TRUE");
    // Clients check the host they connect to against these entries, so both the address and
    // localhost must be listed.
    addExtension(certificate, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    require(X509_sign(certificate, key, EVP_sha256()) > 0, "signature");

    certificateFile_ = directory_.file("certificate.pem").string();
    FILE* file = std::fopen(certificateFile_.c_str(), "w");
    require(file && PEM_write_X509(file, certificate) == 1, "certificate file");
    std::fclose(file);

    context_ = SSL_CTX_new(TLS_server_method());
    require(context_ && SSL_CTX_use_certificate(context_, certificate) == 1 && SSL_CTX_use_PrivateKey(context_, key) == 1,
            "server context");
    // The context keeps its own references to the certificate and the key, so the local ones can
    // go.
    X509_free(certificate);
    EVP_PKEY_free(key);
}

TlsIdentity::~TlsIdentity() { SSL_CTX_free(context_); }

}  // namespace qorsdk::test
