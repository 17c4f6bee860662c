#pragma once
// The site-audit offline store over a real database file, with builders of the records the
// repositories hand it.
#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "DbTestSupport.h"
#include "LoopHelpers.h"
#include "data/core/local/siteaudit/SiteAuditLocalDataSourceImpl.h"
#include "db/siteaudit/WorkOrderDetailQueries.h"
#include "db/siteaudit/WorkOrderTemplateQueries.h"

namespace qorsdk::test {

/// Audit `auditInfoId` of user 7 at location 40 with template 3, not known to the service.
AuditInfoLocalParams auditParams(std::int64_t auditInfoId, std::int32_t serverId = 0);
AuditCheckItemInfoLocalParams checkItemParams(const std::string& checkItemId, const std::string& checkListId,
                                              std::int32_t score = -1);

class SiteAuditLocal : public ::testing::Test {
protected:
    TempDir dir;
    std::shared_ptr<QorSdkDatabase> db = QorSdkDatabase::inDirectory(dir.path());
    SiteAuditLocalDataSourceImpl source{db, {}, {}, {}, {}, {}, {}};

    template <class T>
    T run(Task<T> task) {
        return runTask(std::move(task));
    }
    void run(Task<void> task) { runTask(std::move(task)); }

    /// Audit `auditInfoId` with area "<id>-a" and, unless `withCheckList` is false, check list
    /// "<id>-l" holding `items` untouched items "<id>-i<n>".
    void saveAudit(std::int64_t auditInfoId, std::int32_t serverId = 0, bool withCheckList = true, int items = 1);
    AuditCheckItemLocal storedItem(const std::string& checkItemId) {
        return db->queries<AuditCheckItemQueries>().getById(checkItemId).executeAsOne();
    }
};

}  // namespace qorsdk::test
