#pragma once
// A real database file with the site-audit query objects, row builders for the audit tree, and
// a counter of the tellings a select receives.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "DbTestSupport.h"
#include "db/QorSdkDatabase.h"
#include "db/Query.h"
#include "db/siteaudit/AuditAreaQueries.h"
#include "db/siteaudit/AuditCheckItemQueries.h"
#include "db/siteaudit/AuditCheckListQueries.h"
#include "db/siteaudit/AuditInfoQueries.h"
#include "db/siteaudit/CheckItemCommentQueries.h"
#include "db/siteaudit/CommentAttachmentQueries.h"
#include "db/siteaudit/AuditCheckItemTemplateQueries.h"
#include "db/siteaudit/AuditCheckListTemplateQueries.h"
#include "db/siteaudit/SearchHistoryQueries.h"
#include "db/siteaudit/StatisticItemQueries.h"
#include "db/siteaudit/WorkOrderDetailQueries.h"
#include "db/siteaudit/WorkOrderTemplateQueries.h"

namespace qorsdk::test {

/// Counts how often the writes tell the tables a select reads.
class Tellings {
public:
    template <class T>
    Tellings(SqlDriver& driver, const Query<T>& query)
        : subscription_(driver.addListener(query.statement().tables(), [this] { ++count_; })) {}
    int count() const noexcept { return count_; }
    /// The tellings since the last call.
    int take() noexcept { return std::exchange(count_, 0); }

private:
    int count_ = 0;
    SqlDriver::Subscription subscription_;
};

AuditInfoLocal auditRow(std::int64_t auditInfoId, std::int32_t userId = 7);
AuditAreaLocal areaRow(const std::string& auditAreaId, std::int64_t auditInfoId);
AuditCheckListLocal checkListRow(const std::string& checkListId, const std::string& auditAreaId);
AuditCheckItemLocal checkItemRow(const std::string& checkItemId, const std::string& auditCheckListId,
                                 std::int32_t score = -1, bool isUnlisted = false);
SiteAuditWorkOrderTemplateLocal workOrderTemplateRow(std::int32_t id, const std::string& auditCheckItemId);

/// A new database file in a temporary folder, or one opened over a file already there.
class SiteAuditStore : public ::testing::Test {
protected:
    TempDir dir;
    std::shared_ptr<QorSdkDatabase> db = QorSdkDatabase::inDirectory(dir.path());

    AuditInfoQueries& audits() { return db->queries<AuditInfoQueries>(); }
    AuditAreaQueries& areas() { return db->queries<AuditAreaQueries>(); }
    AuditCheckListQueries& checkLists() { return db->queries<AuditCheckListQueries>(); }
    AuditCheckItemQueries& checkItems() { return db->queries<AuditCheckItemQueries>(); }
    CheckItemCommentQueries& comments() { return db->queries<CheckItemCommentQueries>(); }
    CommentAttachmentQueries& attachments() { return db->queries<CommentAttachmentQueries>(); }
    WorkOrderTemplateQueries& workOrders() { return db->queries<WorkOrderTemplateQueries>(); }
    template <class Q>
    Q& queries() {
        return db->queries<Q>();
    }

    /// Makes the database file as an older release left it at `version`; call it first.
    void startFromVersion(int version);

    /// Audit `auditId` with area "<audit>-a", check list "<audit>-l" and item "<audit>-i".
    void saveSmallAudit(std::int64_t auditId);
    /// Adds a comment to `checkItemId` and returns its id.
    std::int32_t addComment(const std::string& checkItemId);
    void addAttachment(std::int32_t commentId, const std::string& fileName, bool isPosted = false);
    /// Runs `statement` with the sqlite3 tool on the file, from outside the library (no
    /// foreign-key checks); returns the output lines.
    std::vector<std::string> sql(const std::string& statement);
};

}  // namespace qorsdk::test
