#pragma once
// Defines a site-audit row record's field table from its column list macro; for the .cpp files
// of the site-audit row records only.
#include "db/RowRecord.h"
#include "qorsdk/json/Record.h"

#define QORSDK_ROW_RECORD_FIELD(member, ...) ::qorsdk::json::plain(&T::member, #member)
#define QORSDK_ROW_RECORD_INFO(Type, COLUMNS)                                                           \
    const ::qorsdk::json::RecordInfo& Type::jsonRecord() {                                              \
        using T = Type;                                                                                 \
        static const auto info = ::qorsdk::json::record<T>("com.velmora.qorsdk.db.siteaudit." #Type,    \
                                                           COLUMNS(QORSDK_ROW_RECORD_FIELD, QORSDK_SQL_COMMA)); \
        return info;                                                                                    \
    }
