#pragma once
// Failures of the invoice list and search. `LoadListException::CantLoadNextPageException`
// derives from `SearchException`; `LoadListException` itself only groups the name and is
// never the type of a failure.
#include "qorsdk/api/exceptions/FeatureException.h"

namespace qorsdk {

class InvoicesException : public FeatureException {
public:
    class SearchException;
    class LoadListException;

protected:
    InvoicesException();
};

class InvoicesException::SearchException : public InvoicesException {
public:
    class EmptySearchNumberException;

protected:
    SearchException();
};

/// Invoice search by number with an empty number.
class InvoicesException::SearchException::EmptySearchNumberException final : public InvoicesException::SearchException {
    QORSDK_FAILURE_SINGLETON(EmptySearchNumberException)
};

class InvoicesException::LoadListException : public InvoicesException {
public:
    class CantLoadNextPageException;

    LoadListException() = delete;
};

/// The invoice list has no next page to load.
class InvoicesException::LoadListException::CantLoadNextPageException final : public InvoicesException::SearchException {
    QORSDK_FAILURE_SINGLETON(CantLoadNextPageException)
};

}  // namespace qorsdk
