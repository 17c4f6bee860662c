#pragma once
// The field table of an invoice data record: every member a plain field (equality, hash and
// text form only), under the serial name `serial`.
#include "qorsdk/json/Record.h"

#define QORSDK_INVOICE_FIELD(member) ::qorsdk::json::plain(&T::member, #member)
#define QORSDK_INVOICE_TABLE(Type, serial, ...)                                   \
    const ::qorsdk::json::RecordInfo& Type::jsonRecord() {                        \
        using T = Type;                                                           \
        static const auto info = ::qorsdk::json::record<T>(serial, __VA_ARGS__);  \
        return info;                                                              \
    }
