/*
 * Wraps a user repository and keeps a log of the operations called on it, in order, while results
 * and failures pass through unchanged. Task operations go through note(), which logs the name when
 * the task runs and then awaits the inner task; the signed-in flag and the subscriptions are
 * logged directly when they are called. Tests clear the public log before the step they look at
 * and then compare either the whole log or reads(), which leaves the signed-in flag out. Work done
 * on the inner repository directly does not show up in the log.
 */
#pragma once
// A user repository that hands every call on to a real one and notes the operation's name,
// so that a test can see which records a check read, in which order, and what it left alone.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "domain/repository/UserRepository.h"

namespace qorsdk::test {

class RecordingUserRepository final : public UserRepository {
public:
    // Shares ownership of the wrapped repository, so the caller may keep using the same object
    // without being recorded.
    explicit RecordingUserRepository(std::shared_ptr<UserRepository> inner) : inner_(std::move(inner)) {}

    /// The names of the operations called so far, in call order.
    mutable std::vector<std::string> calls;

    bool isAuthorized() const override {
        // The answer is a plain bool with no task to wrap, so the name is logged here. The method
        // is const, which is why the log is mutable.
        calls.push_back("isAuthorized");
        return inner_->isAuthorized();
    }
    Task<void> addAppConfirmSettings(std::vector<std::int32_t> ids) override {
        // The inner task is made here, as an argument, and handed to note(), which awaits it only
        // after logging the name. The ids are moved along, not logged.
        return note("addAppConfirmSettings", inner_->addAppConfirmSettings(std::move(ids)));
    }
    Task<void> addAppSettings(std::vector<std::int32_t> ids) override {
        return note("addAppSettings", inner_->addAppSettings(std::move(ids)));
    }
    Task<void> addNoteSettings(std::vector<std::int32_t> ids) override {
        return note("addNoteSettings", inner_->addNoteSettings(std::move(ids)));
    }
    Task<void> clearProfileData() override { return note("clearProfileData", inner_->clearProfileData()); }
    Task<void> clearAccountData() override { return note("clearAccountData", inner_->clearAccountData()); }
    Task<void> clearSubscriberData() override { return note("clearSubscriberData", inner_->clearSubscriberData()); }
    Task<void> deleteAllAppConfirmSettings() override {
        return note("deleteAllAppConfirmSettings", inner_->deleteAllAppConfirmSettings());
    }
    Task<void> deleteAllAppSettings() override { return note("deleteAllAppSettings", inner_->deleteAllAppSettings()); }
    Task<void> deleteAllNoteSettings() override { return note("deleteAllNoteSettings", inner_->deleteAllNoteSettings()); }
    Task<std::optional<AppConfirmSettings>> getAppConfirmSettingsById(std::int32_t id) override {
        // The id becomes part of the logged name, "getAppSettingsById(10)" for setup 10, so a test
        // can tell which setup was looked up and not just that one was. The two other lookups by
        // id do the same.
        return note("getAppConfirmSettingsById(" + std::to_string(id) + ")", inner_->getAppConfirmSettingsById(id));
    }
    Task<std::optional<AppSettings>> getAppSettingsById(std::int32_t id) override {
        return note("getAppSettingsById(" + std::to_string(id) + ")", inner_->getAppSettingsById(id));
    }
    Task<std::int32_t> getDashboardId() override { return note("getDashboardId", inner_->getDashboardId()); }
    Task<std::optional<Features>> getFeatures() override { return note("getFeatures", inner_->getFeatures()); }
    Task<FeedbackDashboardSettings> getFeedbackDashboardSettings() override {
        return note("getFeedbackDashboardSettings", inner_->getFeedbackDashboardSettings());
    }
    Task<std::optional<NoteSettings>> getNoteSettingsById(std::int32_t id) override {
        return note("getNoteSettingsById(" + std::to_string(id) + ")", inner_->getNoteSettingsById(id));
    }
    Task<std::optional<UserPermissions>> getPermissions() override {
        return note("getPermissions", inner_->getPermissions());
    }
    Task<std::int32_t> getSubscriberId() override { return note("getSubscriberId", inner_->getSubscriberId()); }
    Task<std::string> getUrlForSamlLogout() override {
        return note("getUrlForSamlLogout", inner_->getUrlForSamlLogout());
    }
    Task<std::int32_t> getUserId() override { return note("getUserId", inner_->getUserId()); }
    Task<std::vector<std::int32_t>> getUserRoles() override { return note("getUserRoles", inner_->getUserRoles()); }
    Task<std::optional<UserSettings>> getUserSettings() override {
        return note("getUserSettings", inner_->getUserSettings());
    }
    Task<bool> isExcludedFromFeedbackRating(std::string category, std::string trade, std::string priority) override {
        // The three arguments stay out of the log: a test sees that the exclusions were asked, but
        // not for which category, trade or priority.
        return note("isExcludedFromFeedbackRating",
                    inner_->isExcludedFromFeedbackRating(std::move(category), std::move(trade), std::move(priority)));
    }
    Task<bool> isQuestionOptional() override { return note("isQuestionOptional", inner_->isQuestionOptional()); }
    Task<void> loadFeatures() override { return note("loadFeatures", inner_->loadFeatures()); }
    Task<void> loadFeedbackDashboardSettings(std::int32_t id) override {
        // Unlike the lookups by id, this entry does not name the setup.
        return note("loadFeedbackDashboardSettings", inner_->loadFeedbackDashboardSettings(id));
    }
    Task<void> loadInvoicesSettings() override { return note("loadInvoicesSettings", inner_->loadInvoicesSettings()); }
    Task<void> loadPermissions() override { return note("loadPermissions", inner_->loadPermissions()); }
    Task<void> loadProfile() override { return note("loadProfile", inner_->loadProfile()); }
    Task<void> setCurrentSubscriber(std::int32_t id) override {
        return note("setCurrentSubscriber", inner_->setCurrentSubscriber(id));
    }
    Flow<Account> subscribeAccount() override {
        // A flow is no task, so its name is logged when the subscription is asked for, whether or
        // not anyone collects from it later.
        calls.push_back("subscribeAccount");
        return inner_->subscribeAccount();
    }
    Flow<std::vector<Subscriber>> subscribeSubsidiaries() override {
        calls.push_back("subscribeSubsidiaries");
        return inner_->subscribeSubsidiaries();
    }
    Flow<User> subscribeUser() override {
        calls.push_back("subscribeUser");
        return inner_->subscribeUser();
    }
    Task<User> getUser() override { return note("getUser", inner_->getUser()); }
    Task<void> reloadDashboardSettings(std::vector<std::int32_t> ids) override {
        return note("reloadDashboardSettings", inner_->reloadDashboardSettings(std::move(ids)));
    }

    /// The calls other than the signed-in flag.
    std::vector<std::string> reads() const {
        // Returns a filtered copy and leaves the log as it is: "isAuthorized", "getFeatures" gives
        // just "getFeatures". Despite the name, loads, deletions and subscriptions are kept as
        // well. Use calls itself where the sign-in check is the point of the test.
        std::vector<std::string> out;
        for (const std::string& c : calls)
            if (c != "isAuthorized") out.push_back(c);
        return out;
    }

private:
    // The name is noted when the operation runs, not when its task is made.
    template <class T>
    Task<T> note(std::string name, Task<T> task) {
        // Both parameters are taken by value because a coroutine keeps its own copies of them;
        // references to the caller's temporaries would dangle by the time the task runs. The log
        // belongs to this object, so the recorder must outlive the tasks it has handed out.
        // Logging comes before the await, so an operation that fails is in the log too, and its
        // exception passes on to the caller.
        calls.push_back(std::move(name));
        co_return co_await std::move(task);
    }
    Task<void> note(std::string name, Task<void> task) {
        // As a non-template, this overload is chosen for Task<void>: same order of logging and
        // awaiting, with no result to return.
        calls.push_back(std::move(name));
        co_await std::move(task);
    }

    std::shared_ptr<UserRepository> inner_;
};

}  // namespace qorsdk::test
