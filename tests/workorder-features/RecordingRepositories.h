#pragma once
// Stand-ins for the repositories behind the work-order features. Each notes every call it
// receives, with its arguments, in one shared log, then answers a canned value, or raises the
// failure the test set for every repository call. The user repository answers the signed-in
// flag, the stored subscriber id and the stored feature switches, and raises for anything else.
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "domain/repository/CategoriesRepository.h"
#include "domain/repository/ProposalRepository.h"
#include "domain/repository/ProvidersRepository.h"
#include "domain/repository/SubscribersRepository.h"
#include "domain/repository/UserRepository.h"
#include "domain/repository/WorkOrderRepository.h"

namespace qorsdk::test {

/// What the stand-ins share: the calls, in order, and the failure every repository call raises.
struct CallLog {
    // Entries are matched as exact text, so a change to the rendering below changes what the tests
    // have to expect.
    std::vector<std::string> calls;
    /// Raised by every call of the work-order, providers, categories, subscribers and proposal
    /// stand-ins when set; the user repository has failures of its own.
    std::exception_ptr failure;
};

namespace detail {
// These overloads must stay above the templates that use them. For int, bool and std::string,
// argument-dependent lookup does not search this namespace, so a template finds just the overloads
// declared before it.
inline std::string text(std::int32_t v) { return std::to_string(v); }
// Without this overload a bool would be promoted to an integer and logged as 1 or 0.
inline std::string text(bool v) { return v ? "true" : "false"; }
inline std::string text(const std::string& v) { return v; }
// Logs the name of the value, for example VISIBLE_TO_CLIENT.
inline std::string text(SdkNoteVisibility v) { return std::string(v.name()); }
// The separator goes in front of each element but the first: 5 and 6 give "[5, 6]", and an empty
// vector gives "[]".
inline std::string text(const std::vector<std::int32_t>& v) {
    std::string out = "[";
    for (std::size_t i = 0; i < v.size(); ++i) out += (i ? ", " : "") + std::to_string(v[i]);
    return out + "]";
}
// An empty optional is logged as "none", so a test can tell an argument left out from one given. A
// held value is written as if it were passed plainly: an optional holding 4 becomes "4".
template <class T>
std::string text(const std::optional<T>& v) {
    return v ? text(*v) : "none";
}
// Takes the parameter types that can describe themselves, such as the filters and the note
// parameters. The constraint keeps other types out, so an argument with no matching overload stops
// the build instead of being logged wrongly.
template <class T>
requires requires(const T& t) { t.toString(); }
std::string text(const T& v) { return v.toString(); }

// Builds one log entry. The fold visits the arguments from left to right and clears `first` after
// each, so "getNotes", 5 and an empty optional give "getNotes(5, none)", and no arguments give
// "getTrades()". Strings are written without quotes, so a comma inside an argument looks like a
// separator.
template <class... A>
std::string call(const std::string& name, const A&... args) {
    std::string out = name + "(";
    bool first = true;
    ((out += (first ? "" : ", ") + text(args), first = false), ...);
    return out + ")";
}
}  // namespace detail

/// The base of the repository stand-ins: the call is noted when the operation runs, then the
/// shared failure is raised, or `value` answered.
class Recorder {
public:
    explicit Recorder(std::shared_ptr<CallLog> log) : log_(std::move(log)) {}

protected:
    // The parameters are taken by value, so the coroutine owns them for as long as it needs them.
    // The answer is therefore fixed when the repository method is called, while the shared failure
    // is read when the body runs.
    template <class T>
    Task<T> answer(std::string call, T value) {
        // The entry is written before the failure is raised, so a refused call still shows in the
        // log.
        log_->calls.push_back(std::move(call));
        if (log_->failure) std::rethrow_exception(log_->failure);
        co_return value;
    }
    // The counterpart of answer for operations without a value, with the same order of logging
    // first and raising second.
    Task<void> done(std::string call) {
        log_->calls.push_back(std::move(call));
        if (log_->failure) std::rethrow_exception(log_->failure);
        co_return;
    }

    std::shared_ptr<CallLog> log_;
};

// Recorder is a private base: its constructor is inherited, but its helpers stay out of reach of
// the tests. Lists are mostly answered with one default-built element, which is enough to tell an
// answer from an empty one.
class RecordingWorkOrderRepository final : public WorkOrderRepository, Recorder {
public:
    using Recorder::Recorder;
    using D = LinkedMap<std::int32_t, std::string>;

    // The answer of getLastNote. It starts empty, which stands for work orders without a note.
    std::optional<SdkNote> lastNote;
    // The id that postWorkOrderNote answers; a test sets it to see the same number come back.
    std::int32_t postedNoteId = 0;

    Task<std::vector<SdkWorkOrderAsset>> getAssetsByWorkOrderId(std::int32_t w, std::int32_t s, std::int32_t p) override {
        // The parentheses pick the constructor that takes a count, so this is a vector of one
        // default-built asset.
        return answer(detail::call("getAssetsByWorkOrderId", w, s, p), std::vector<SdkWorkOrderAsset>(1));
    }
    Task<std::vector<SdkWorkOrderShort>> getFilteredWorkOrders(WorkOrdersFilters f, std::optional<std::string> o) override {
        // The filters are logged through their toString(), so a test can build the expected entry
        // from an equal filter object. A missing order shows as "none".
        return answer(detail::call("getFilteredWorkOrders", f, o), std::vector<SdkWorkOrderShort>(1));
    }
    Task<std::optional<SdkNote>> getLastNote(std::vector<std::int32_t> ids) override {
        // The field is copied here, so a test that changes lastNote afterwards affects the next
        // call and not this one.
        return answer(detail::call("getLastNote", ids), lastNote);
    }
    Task<std::vector<SdkNoteRecipient>> getNoteRecipients(std::int32_t w, SdkNoteVisibility v) override {
        return answer(detail::call("getNoteRecipients", w, v), std::vector<SdkNoteRecipient>(1));
    }
    Task<std::vector<SdkNote>> getNotes(std::int32_t w, std::optional<bool> pinned) override {
        return answer(detail::call("getNotes", w, pinned), std::vector<SdkNote>(1));
    }
    Task<std::vector<SdkPriority>> getPriorities(std::int32_t s) override {
        return answer(detail::call("getPriorities", s), std::vector<SdkPriority>(1));
    }
    Task<SdkPriority> getPriorityById(std::int32_t s, std::int32_t id) override {
        return answer(detail::call("getPriorityById", s, id), SdkPriority{});
    }
    Task<SdkTrade> getTradeById(std::int32_t id) override { return answer(detail::call("getTradeById", id), SdkTrade{}); }
    Task<std::vector<SdkTrade>> getTrades() override {
        return answer(detail::call("getTrades"), std::vector<SdkTrade>(1));
    }
    Task<std::vector<ValidationStatus>> getValidationStatuses(std::vector<std::int32_t> ids) override {
        return answer(detail::call("getValidationStatuses", ids), std::vector<ValidationStatus>{});
    }
    Task<std::pair<std::int32_t, std::string>> getWeatherTypeById(std::int32_t id) override {
        // The id is echoed in the answer, so a caller can see that its own argument came through:
        // 1 gives the pair of 1 and "Snow".
        return answer(detail::call("getWeatherTypeById", id), std::pair<std::int32_t, std::string>(id, "Snow"));
    }
    Task<D> getWeatherTypes() override { return answer(detail::call("getWeatherTypes"), D{{1, "Snow"}}); }
    Task<std::vector<SdkWorkOrderActivity>> getWorkOrderActivities(std::int32_t w) override {
        return answer(detail::call("getWorkOrderActivities", w), std::vector<SdkWorkOrderActivity>(1));
    }
    Task<SdkWorkOrder> getWorkOrderById(std::int32_t w, bool weather) override {
        // The weather flag shows up in the log alone, as in "getWorkOrderById(5, false)"; the
        // answered work order is the same either way.
        return answer(detail::call("getWorkOrderById", w, weather), SdkWorkOrder{});
    }
    Task<std::vector<SdkWorkOrderStatus>> getWorkOrderStatusList(std::int32_t w, std::optional<std::int32_t> t) override {
        return answer(detail::call("getWorkOrderStatusList", w, t), std::vector<SdkWorkOrderStatus>(1));
    }
    Task<std::vector<SdkWorkOrderStatus>> getWorkOrderStatusListByTrade(std::int32_t t) override {
        return answer(detail::call("getWorkOrderStatusListByTrade", t), std::vector<SdkWorkOrderStatus>(1));
    }
    Task<std::vector<SdkWorkOrderStatus>> getWorkOrderStatuses() override {
        return answer(detail::call("getWorkOrderStatuses"), std::vector<SdkWorkOrderStatus>(1));
    }
    Task<void> pinNote(std::int32_t w, std::int32_t n) override { return done(detail::call("pinNote", w, n)); }
    Task<std::int32_t> postWorkOrderNote(PostNoteParams p) override {
        return answer(detail::call("postWorkOrderNote", p), postedNoteId);
    }
    Task<void> unPinNote(std::int32_t w, std::int32_t n) override { return done(detail::call("unPinNote", w, n)); }
    Task<void> updateWorkOrderNote(UpdateNoteParams p) override { return done(detail::call("updateWorkOrderNote", p)); }
};

class RecordingProvidersRepository final : public ProvidersRepository, Recorder {
public:
    using Recorder::Recorder;

    // The answer of getProvidersByTrade, in the order the test puts it. It starts empty.
    std::vector<servicerequestinfo::ProviderData> byTrade;

    Task<std::pair<std::int32_t, std::string>> getProviderById(std::int32_t id) override {
        return answer(detail::call("getProviderById", id), std::pair<std::int32_t, std::string>(id, "Acme"));
    }
    Task<WorkOrderProvider> getProviderFullDataById(std::int32_t id) override {
        return answer(detail::call("getProviderFullDataById", id), WorkOrderProvider{});
    }
    Task<std::vector<std::int32_t>> getProviderIds() override {
        return answer(detail::call("getProviderIds"), std::vector<std::int32_t>{});
    }
    Task<LinkedMap<std::int32_t, std::string>> getProviders() override {
        return answer(detail::call("getProviders"), LinkedMap<std::int32_t, std::string>{{3, "Acme"}});
    }
    Task<std::vector<servicerequestinfo::ProviderData>> getProvidersByTrade(std::int32_t l, std::string t,
                                                                          std::optional<std::int32_t> a) override {
        return answer(detail::call("getProvidersByTrade", l, t, a), byTrade);
    }
    Task<void> refreshProviders() override { return done(detail::call("refreshProviders")); }
};

// Serves the categories in two ways: single reads with canned maps, and a live stream over `held`
// that a test can push new maps into.
class RecordingCategoriesRepository final : public CategoriesRepository, Recorder {
public:
    using Recorder::Recorder;
    using Map = LinkedMap<std::int32_t, std::string>;

    /// What `subscribeOnCategories` shows.
    MutableStateFlow<Map> held{Map{}};

    // The two overloads are told apart in the log by their arguments: this one is
    // "getCategories()", the other carries the number, as in "getCategories(42)".
    Task<Map> getCategories() override { return answer(detail::call("getCategories"), Map{{8, "Plumbing"}}); }
    Task<Map> getCategories(std::int32_t s) override {
        return answer(detail::call("getCategories", s), Map{{8, "Plumbing"}});
    }
    Task<std::pair<std::int32_t, std::string>> getCategoryById(std::int32_t id) override {
        return answer(detail::call("getCategoryById", id), std::pair<std::int32_t, std::string>(id, "Plumbing"));
    }
    Task<std::vector<std::int32_t>> getCategoryIds() override {
        return answer(detail::call("getCategoryIds"), std::vector<std::int32_t>{});
    }
    Task<void> loadCategories(std::int32_t s) override { return done(detail::call("loadCategories", s)); }
    // This is a plain function and not a task, so the entry is written during the call itself, and
    // the shared failure plays no part.
    StateFlow<Map> subscribeOnCategories() override {
        log_->calls.push_back("subscribeOnCategories()");
        return held.asStateFlow();
    }
};

class RecordingSubscribersRepository final : public SubscribersRepository, Recorder {
public:
    using Recorder::Recorder;

    Task<ApprovalCodes> getApprovalCodes(std::int32_t l, std::string c) override {
        return answer(detail::call("getApprovalCodes", l, c), ApprovalCodes{.errorCode = 0, .message = "codes"});
    }
    // The subscriber id comes first in the entry, before the caller's own arguments. This lets a
    // test see that the stored id was filled in, as 42 in "getGlCode(42, 11, HVAC, Plumbing)".
    Task<std::string> getGlCode(std::int32_t s, std::int32_t l, std::string t, std::string c) override {
        return answer(detail::call("getGlCode", s, l, t, c), std::string("GL-7"));
    }
    Task<std::vector<NoteEmail>> getNoteEmailAddresses(std::int32_t s, std::int32_t setup, std::int32_t l, std::int32_t p,
                                                       std::string t) override {
        // The five arguments are logged in the order they are declared. Four are plain integers,
        // so a swapped pair would compile and show up just in this text.
        return answer(detail::call("getNoteEmailAddresses", s, setup, l, p, t),
                      std::vector<NoteEmail>{NoteEmail{.id = "1", .email = "fm@example.com"}});
    }
    Task<std::vector<std::int32_t>> getTradeIds() override {
        return answer(detail::call("getTradeIds"), std::vector<std::int32_t>{});
    }
    Task<LinkedMap<std::int32_t, std::string>> getTrades() override {
        return answer(detail::call("getTrades"), LinkedMap<std::int32_t, std::string>{});
    }
    Task<void> loadSubsidiaries() override { return done(detail::call("loadSubsidiaries")); }
    Task<void> reloadTrades() override { return done(detail::call("reloadTrades")); }
};

class RecordingProposalRepository final : public ProposalRepository, Recorder {
public:
    using Recorder::Recorder;

    Task<std::vector<Proposal>> getProposalByWorkOrderId(std::int32_t w) override {
        // The id 31 is what a test looks for to know that the answer came from here; the other
        // fields keep their defaults.
        return answer(detail::call("getProposalByWorkOrderId", w), std::vector<Proposal>{Proposal{.id = 31}});
    }
};

/// The signed-in flag, the stored subscriber id and the stored feature switches, each read
/// noted in the shared log; any other operation raises std::logic_error.
class FakeUserRepository final : public UserRepository {
public:
    explicit FakeUserRepository(std::shared_ptr<CallLog> log) : log_(std::move(log)) {}

    bool signedIn = true;
    // The default turns up in expected entries such as "getPriorities(42)", so changing it breaks
    // the tests that spell it out.
    std::int32_t subscriberId = 42;
    /// Raised by `getSubscriberId` when set.
    std::exception_ptr subscriberIdFailure;
    Features features{};
    /// Raised by `getFeatures` when set.
    std::exception_ptr featuresFailure;

    // The method can be const and still log, because the log is reached through a pointer and is
    // not part of this object's own state.
    bool isAuthorized() const override {
        log_->calls.push_back("isAuthorized()");
        return signedIn;
    }
    Task<std::int32_t> getSubscriberId() override {
        log_->calls.push_back("getSubscriberId()");
        // Raised after the read was logged, so a test sees that the id was asked for even though
        // none was given.
        if (subscriberIdFailure) std::rethrow_exception(subscriberIdFailure);
        co_return subscriberId;
    }
    Task<std::optional<Features>> getFeatures() override {
        log_->calls.push_back("getFeatures()");
        if (featuresFailure) std::rethrow_exception(featuresFailure);
        // The optional always holds a value here: a test varies the switches inside it or sets
        // featuresFailure, but cannot answer "no features" through this method.
        co_return features;
    }
    Task<std::optional<UserSettings>> getUserSettings() override {
        log_->calls.push_back("getUserSettings()");
        co_return UserSettings{};
    }

    // From here on the operations raise instead of answering a default, so a feature that starts
    // to use one of them fails its test visibly.
    Task<void> addAppConfirmSettings(std::vector<std::int32_t>) override { return unused<void>(); }
    Task<void> addAppSettings(std::vector<std::int32_t>) override { return unused<void>(); }
    Task<void> addNoteSettings(std::vector<std::int32_t>) override { return unused<void>(); }
    Task<void> clearProfileData() override { return unused<void>(); }
    Task<void> clearAccountData() override { return unused<void>(); }
    Task<void> clearSubscriberData() override { return unused<void>(); }
    Task<void> deleteAllAppConfirmSettings() override { return unused<void>(); }
    Task<void> deleteAllAppSettings() override { return unused<void>(); }
    Task<void> deleteAllNoteSettings() override { return unused<void>(); }
    Task<std::optional<AppConfirmSettings>> getAppConfirmSettingsById(std::int32_t) override {
        return unused<std::optional<AppConfirmSettings>>();
    }
    Task<std::optional<AppSettings>> getAppSettingsById(std::int32_t) override {
        return unused<std::optional<AppSettings>>();
    }
    Task<std::int32_t> getDashboardId() override { return unused<std::int32_t>(); }
    Task<FeedbackDashboardSettings> getFeedbackDashboardSettings() override { return unused<FeedbackDashboardSettings>(); }
    Task<std::optional<NoteSettings>> getNoteSettingsById(std::int32_t) override {
        return unused<std::optional<NoteSettings>>();
    }
    Task<std::optional<UserPermissions>> getPermissions() override { return unused<std::optional<UserPermissions>>(); }
    Task<std::string> getUrlForSamlLogout() override { return unused<std::string>(); }
    Task<std::int32_t> getUserId() override { return unused<std::int32_t>(); }
    Task<std::vector<std::int32_t>> getUserRoles() override { return unused<std::vector<std::int32_t>>(); }
    Task<bool> isExcludedFromFeedbackRating(std::string, std::string, std::string) override { return unused<bool>(); }
    Task<bool> isQuestionOptional() override { return unused<bool>(); }
    Task<void> loadFeatures() override { return unused<void>(); }
    Task<void> loadFeedbackDashboardSettings(std::int32_t) override { return unused<void>(); }
    Task<void> loadInvoicesSettings() override { return unused<void>(); }
    Task<void> loadPermissions() override { return unused<void>(); }
    Task<void> loadProfile() override { return unused<void>(); }
    Task<void> setCurrentSubscriber(std::int32_t) override { return unused<void>(); }
    // The stream operations are not coroutines, so they raise at the call itself, while the task
    // operations below and above raise from a coroutine body.
    Flow<Account> subscribeAccount() override { throw std::logic_error("not used by the work-order features"); }
    Flow<std::vector<Subscriber>> subscribeSubsidiaries() override {
        throw std::logic_error("not used by the work-order features");
    }
    Flow<User> subscribeUser() override { throw std::logic_error("not used by the work-order features"); }
    Task<User> getUser() override { return unused<User>(); }
    Task<void> reloadDashboardSettings(std::vector<std::int32_t>) override { return unused<void>(); }

private:
    // Gives the unused operations one shared body for any task type.
    template <class T>
    static Task<T> unused() {
        throw std::logic_error("not used by the work-order features");
        // These lines are not reached, but a co_return in the body is what makes the function a
        // coroutine, so the exception is raised inside the task. The void form returns nothing,
        // the other needs a value of its type.
        if constexpr (std::is_void_v<T>)
            co_return;
        else
            co_return T{};
    }

    std::shared_ptr<CallLog> log_;
};

}  // namespace qorsdk::test
