/*
 * Pairs each member of a stored subscriber with its JSON key; the description is built on the
 * first call and then reused.
 */
#include "db/SubscriberLocal.h"

namespace qorsdk {

const json::RecordInfo& SubscriberLocal::jsonRecord() {
    using T = SubscriberLocal;
    namespace j = json;
    static const auto info = j::record<T>("com.velmora.qorsdk.db.SubscriberLocal",
        j::plain(&T::id, "id"),
        j::plain(&T::name, "name"),
        j::plain(&T::description, "description"),
        j::plain(&T::isCurrent, "isCurrent"));
    return info;
}

}  // namespace qorsdk
