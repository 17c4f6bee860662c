#pragma once
// The library's local database: the file "qorsdkdatabase.db" at schema version 49, its
// connection settings, and one query object per table, made on first request.
#include <filesystem>
#include <memory>
#include <mutex>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#include "db/SqlDriver.h"

namespace qorsdk {

class QorSdkDatabase {
public:
    static constexpr std::string_view kFileName = "qorsdkdatabase.db";

    /// The driver settings of the library's file in `dataDirectory`: version 49, write-ahead
    /// log, foreign keys on, busy timeout 5000 ms, recursive triggers off; the schema is
    /// created or upgraded on first use, and a file without the site-audit indexes gets them.
    static SqlDriverConfig driverConfig(std::filesystem::path dataDirectory);

    /// A database over a new driver with `driverConfig(dataDirectory)`; nothing is opened yet.
    static std::shared_ptr<QorSdkDatabase> inDirectory(std::filesystem::path dataDirectory);

    explicit QorSdkDatabase(std::shared_ptr<SqlDriver> driver);
    QorSdkDatabase(const QorSdkDatabase&) = delete;
    QorSdkDatabase& operator=(const QorSdkDatabase&) = delete;

    SqlDriver& driver() const noexcept { return *driver_; }
    const std::shared_ptr<SqlDriver>& sharedDriver() const noexcept { return driver_; }

    /// Runs `body` as one transaction (see SqlDriver::transaction).
    template <class F>
    decltype(auto) transaction(F&& body) {
        return driver_->transaction(std::forward<F>(body));
    }

    /// The query object of type Q, made with this database on the first request; every
    /// later request returns the same object. Safe from any thread: the composition root
    /// builds data sources over query objects on whichever thread asks for a feature.
    template <class Q>
    Q& queries() {
        std::lock_guard lock(queriesMutex_);
        auto& slot = queries_[std::type_index(typeid(Q))];
        if (!slot) slot = std::make_shared<Q>(*this);
        return *static_cast<Q*>(slot.get());
    }

private:
    std::shared_ptr<SqlDriver> driver_;
    std::mutex queriesMutex_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> queries_;
};

}  // namespace qorsdk
