/*
 * Assembles everything needed to fill in a service request from one wire answer.
 * `ServiceRequestInfoDataMapper::map` handles the sections one by one and passes questions,
 * providers and assets to the three mappers it holds. Absent sections stay absent, while absent
 * lists become empty and absent plain values get defaults. The spending limit of the issue choice
 * arrives as text, and `readNte` turns it into a number: it first checks the whole text by hand,
 * then lets `std::from_chars` do the conversion.
 */
#include "data/core/remote/mapper/servicerequestinfo/ServiceRequestInfoDataMapper.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>
#include <utility>

namespace qorsdk {

namespace {

// Compares characters directly, so the result does not depend on the locale and negative `char`
// values cause no trouble, as they would with `std::isdigit`.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

/// Reads a decimal number (optional sign, digits with an optional decimal point, optional
/// exponent) to the nearest 32-bit float. Anything else, and a number whose nearest float is
/// infinite, gives 0. A number too small for a float gives a zero of its sign.
float readNte(std::string_view text) {
    std::size_t i = 0;
    // The sign is remembered and skipped because `std::from_chars` does not accept a leading plus.
    // Only one sign is taken: "+-5" stops at the minus with no digits read and gives 0.
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t mantissaStart = i;
    std::size_t digits = 0;
    // Decimal exponent of the first non-zero digit (1.5 has 0, 0.015 has -2), before the
    // explicit exponent: tells a number too large for a float from one too small.
    long long leadExponent = 0;
    bool seenNonZero = false, seenPoint = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        // Only the first point is accepted. A second one ends the loop and is later caught as
        // leftover text, so "1.2.3" gives 0.
        if (c == '.' && !seenPoint) {
            seenPoint = true;
            continue;
        }
        if (!isDigit(c)) break;
        ++digits;
        // Until the first non-zero digit, each digit after the point lowers the exponent;
        // afterwards, each digit before the point raises it. "150" gives 2, and "0.015" goes to -1
        // at the second zero and to -2 at the 1.
        if (!seenNonZero) {
            if (seenPoint) --leadExponent;
            if (c != '0') seenNonZero = true;
        } else if (!seenPoint) {
            ++leadExponent;
        }
    }
    // Rejects "", "-", "." and also words such as "inf" or "nan", which `std::from_chars` would
    // accept.
    if (digits == 0) return 0.0f;
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        // The assignment reads the sign and moves past it in one step.
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
        const std::size_t exponentStart = i;
        // The guard keeps the value at 999999 or less, so it cannot overflow, while the loop still
        // consumes every digit.
        for (; i < text.size() && isDigit(text[i]); ++i)
            if (exponent < 100000) exponent = exponent * 10 + (text[i] - '0');  // saturates far beyond any float
        // An "e" must be followed by at least one digit: "5e" and "5e+" give 0, not 5.
        if (i == exponentStart) return 0.0f;
        if (negativeExponent) exponent = -exponent;
    }
    // Leftover characters reject the whole text, so "100 USD" and "1,000" give 0 instead of 100
    // and 1.
    if (i != text.size()) return 0.0f;

    float value = 0.0f;
    const char* first = text.data() + mantissaStart;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    // `std::from_chars` reports overflow and underflow with the same error and leaves `value`
    // untouched, so the size has to be judged from the scanned exponents.
    if (error == std::errc::result_out_of_range) {
        // Too large (no finite float) or too small (rounds to zero).
        const bool tiny = leadExponent + exponent < 0;
        return tiny ? std::copysign(0.0f, negative ? -1.0f : 1.0f) : 0.0f;
    }
    // Requires the conversion to have used the text up to its end and to have given a finite
    // number.
    if (error != std::errc{} || end != last || !std::isfinite(value)) return 0.0f;
    // Puts back the sign that was skipped before the conversion.
    return negative ? -value : value;
}

}  // namespace

// The mappers are copied into the object and then reused for each element of the lists.
ServiceRequestInfoDataMapper::ServiceRequestInfoDataMapper(IssueFieldDataMapper issueFieldDataMapper,
                                                           ProviderDataMapper providerDataMapper,
                                                           AssetDataMapper assetDataMapper)
    : issueFieldDataMapper_(issueFieldDataMapper),
      providerDataMapper_(providerDataMapper),
      assetDataMapper_(assetDataMapper) {}

ServiceRequestInfoData ServiceRequestInfoDataMapper::map(const remote::ServiceRequestInfoRemote& remote) const {
    // Sections not set below keep their initial state, which is how an absent section reaches the
    // caller.
    ServiceRequestInfoData data;

    if (remote.issueChoice) {
        const auto& c = *remote.issueChoice;
        // `emplace` returns a reference to the record inside the optional, so the questions can be
        // added in place afterwards. A missing limit and an unreadable one both give 0.
        auto& issue = data.issueChoice.emplace(ServiceRequestInfoData::IssueChoice{
            .type = c.type.value_or(""),
            .equipmentType = c.equipmentType.value_or(""),
            .problem = c.problem.value_or(""),
            .trade = c.trade.value_or(""),
            .priority = c.priority.value_or(""),
            .equipmentEntry = c.equipmentEntry.value_or(""),
            .category = c.category.value_or(""),
            .comments = c.comments.value_or(""),
            .troubleshootingMessage = c.troubleshootingMessage.value_or(""),
            .currency = c.currency.value_or(""),
            .approvalCode = c.approvalCode.value_or(""),
            .isRequireAttachment = c.isRequireAttachment.value_or(false),
            .isRequireEquipment = c.isRequireEquipment.value_or(false),
            .providerRank = c.providerRank.value_or(0),
            .additionalFields = {},
            .nte = c.nte ? readNte(*c.nte) : 0.0f,
            .mediaUrl = c.mediaUrl.value_or(""),
        });
        // Questions keep the order in which they arrived.
        if (c.additionalFields) {
            issue.additionalFields.reserve(c.additionalFields->size());
            for (const remote::QoriIssueFieldRemote& field : *c.additionalFields)
                issue.additionalFields.push_back(issueFieldDataMapper_.map(field));
        }
    }

    if (remote.providers) {
        data.providerList.reserve(remote.providers->size());
        for (const remote::QoriProviderRemote& provider : *remote.providers)
            data.providerList.push_back(providerDataMapper_.map(provider));
    }
    // These three have no absent state: an empty message or an offset of 0 may simply mean that
    // nothing was sent.
    data.providersNotFoundMessage = remote.providersNotFoundMessage.value_or("");
    data.callerName = remote.callerName.value_or("");
    data.scheduledDateOffsetFromCallDate = remote.scheduledDateOffsetFromCallDate.value_or(0);

    if (remote.assetsInfo) {
        const auto& a = *remote.assetsInfo;
        // As with the issue choice, the section is created first and its list is filled through
        // the reference. A section sent without assets is present with an empty list, so its
        // required flag and entry text are not lost.
        auto& info = data.assetsInfo.emplace(AssetsInfoData{
            .assets = {}, .assetRequired = a.assetRequired.value_or(false), .assetEntry = a.assetEntry.value_or("")});
        if (a.assets) {
            info.assets.reserve(a.assets->size());
            for (const remote::AssetRemote& asset : *a.assets) info.assets.push_back(assetDataMapper_.map(asset));
        }
    }

    // The three setup sections are independent of each other. A flag missing inside a present
    // section becomes false, but a missing section stays absent and does not turn into a set of
    // false flags.
    if (remote.setupRequestConfirm) {
        const auto& s = *remote.setupRequestConfirm;
        data.setupRequestConfirm = ServiceRequestInfoData::SetupRequestConfirm{
            .isChangeableCategory = s.isChangeableCategory.value_or(false),
            .isChangeablePriority = s.isChangeablePriority.value_or(false),
            .isChangeableNte = s.isChangeableNte.value_or(false),
            .isChangeableScheduledDate = s.isChangeableScheduledDate.value_or(false),
            .isChangeableProvider = s.isChangeableProvider.value_or(false),
            .isEnablePo = s.isEnablePo.value_or(false),
            .isPoRequired = s.isPoRequired.value_or(false),
        };
    }
    if (remote.setupRequest) {
        const auto& s = *remote.setupRequest;
        data.setupRequest = ServiceRequestInfoData::SetupRequest{
            .isNteToZeroForRecalls = s.isNteToZeroForRecalls.value_or(false),
            .isOriginalVendorForRecalls = s.isOriginalVendorForRecalls.value_or(false),
            .isEnableEquipment = s.isEnableEquipment.value_or(false),
        };
    }
    if (remote.setupGeneral) {
        const auto& s = *remote.setupGeneral;
        data.setupGeneral = ServiceRequestInfoData::SetupGeneral{
            .isAllowAddingAttachments = s.isAllowAddingAttachments.value_or(false),
            .isRequireAttachments = s.isRequireAttachments.value_or(false),
        };
    }

    // Categories are put in one at a time, in wire order, with the id as key. Entries without an
    // id all use key 0.
    if (remote.categories)
        for (const remote::ServiceRequestInfoRemote::Category& category : *remote.categories)
            data.categories.put(category.id.value_or(0), category.name.value_or(""));

    // Unlike categories, priorities go into a plain list, so entries with equal ids are all kept,
    // in order. Their id has no default.
    if (remote.priorities) {
        data.priorities.reserve(remote.priorities->size());
        for (const remote::ServiceRequestInfoRemote::Priority& p : *remote.priorities)
            data.priorities.push_back({.id = p.id,
                                       .name = p.name.value_or(""),
                                       .scheduledDate = p.scheduledDate.value_or(""),
                                       .eta = p.eta.value_or("")});
    }
    if (remote.currency)
        data.currency = ServiceRequestInfoData::Currency{.id = remote.currency->id,
                                                         .alphabeticalCode = remote.currency->alphabeticalCode.value_or("")};
    // Settings sent without a maximum give 0, while missing settings stay absent; callers can tell
    // these two cases apart.
    if (remote.userSettings)
        data.userSettings =
            ServiceRequestInfoData::UserSettings{.maximumNteAmount = remote.userSettings->maximumNteAmount.value_or(0.0f)};
    return data;
}

}  // namespace qorsdk
