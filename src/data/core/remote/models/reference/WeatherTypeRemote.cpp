// Field table of the weather-event type.
#include "data/core/remote/models/reference/WeatherTypeRemote.h"

namespace qorsdk::remote {

namespace j = qorsdk::json;

const j::RecordInfo& WeatherTypeRemote::jsonRecord() {
    using T = WeatherTypeRemote;
    // An event type without a name is accepted and holds null, so code that shows the name needs a
    // fallback; one without an "Id" is rejected.
    static const auto info =
        j::record<T>("com.velmora.qorsdk.data.core.remote.models.response.workorder.WeatherTypeRemote",
                     j::required(&T::id, "id", "Id"),
                     j::nullableDefaultNull(&T::name, "name", "Name"));
    return info;
}

}  // namespace qorsdk::remote
