#pragma once
// A self-signed certificate for 127.0.0.1 and its key, made for one test run, with the
// certificate in a PEM file that a client can trust.
#include <string>

#include "TemporaryDirectory.h"

typedef struct ssl_ctx_st SSL_CTX;

namespace qorsdk::test {

class TlsIdentity {
public:
    TlsIdentity();
    ~TlsIdentity();
    TlsIdentity(const TlsIdentity&) = delete;
    TlsIdentity& operator=(const TlsIdentity&) = delete;

    /// The certificate as a PEM file, for a client's list of trusted certificates.
    const std::string& certificateFile() const noexcept { return certificateFile_; }
    /// A server context that presents the certificate.
    SSL_CTX* serverContext() const noexcept { return context_; }

private:
    TemporaryDirectory directory_;
    std::string certificateFile_;
    SSL_CTX* context_ = nullptr;
};

}  // namespace qorsdk::test
