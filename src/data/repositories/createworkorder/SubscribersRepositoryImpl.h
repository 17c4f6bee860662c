/*
 * Declares the repository that combines two remote sources with one local source. Code and
 * note-address lookups return the service's answer directly, while the trade methods split
 * fetching from reading, so that a read needs no request. Subsidiaries are only fetched here;
 * UserRepositoryImpl streams them from the local source.
 */
#pragma once
#include <memory>

#include "data/datasources/local/createworkorder/SubscribersLocalDataSource.h"
#include "data/datasources/remote/createworkorder/GlCodesRemoteDataSource.h"
#include "data/datasources/remote/createworkorder/SubscribersRemoteDataSource.h"
#include "data/mapper/account/SubscriberMapper.h"
#include "data/mapper/createworkorder/ApprovalCodesMapper.h"
#include "domain/repository/SubscribersRepository.h"

namespace qorsdk {

/// Holds nothing itself: the subsidiaries live in the local table, the trades in the local
/// source's memory. Catches nothing.
class SubscribersRepositoryImpl final : public SubscribersRepository {
public:
    SubscribersRepositoryImpl(std::shared_ptr<GlCodesRemoteDataSource> glCodesRemote,
                              std::shared_ptr<SubscribersRemoteDataSource> subscribersRemote,
                              std::shared_ptr<SubscribersLocalDataSource> subscribersLocal,
                              SubscriberMapper subscriberMapper, ApprovalCodesMapper approvalCodesMapper);

    Task<ApprovalCodes> getApprovalCodes(std::int32_t locationId, std::string category) override;
    Task<std::string> getGlCode(std::int32_t subscriberId, std::int32_t locationId, std::string trade,
                                std::string category) override;
    Task<std::vector<NoteEmail>> getNoteEmailAddresses(std::int32_t subscriberId, std::int32_t setupId,
                                                       std::int32_t locationId, std::int32_t providerId,
                                                       std::string trade) override;
    Task<std::vector<std::int32_t>> getTradeIds() override;
    // Gives the held trades as they are; UserRepositoryImpl empties them when it clears a
    // subscriber or an account.
    Task<LinkedMap<std::int32_t, std::string>> getTrades() override;
    // Gives no list back: a caller that wants the subsidiaries follows
    // UserRepositoryImpl::subscribeSubsidiaries.
    Task<void> loadSubsidiaries() override;
    Task<void> reloadTrades() override;

private:
    // Answers approval and GL codes; note addresses, subsidiaries and trades come from
    // subscribersRemote_.
    std::shared_ptr<GlCodesRemoteDataSource> glCodesRemote_;
    std::shared_ptr<SubscribersRemoteDataSource> subscribersRemote_;
    std::shared_ptr<SubscribersLocalDataSource> subscribersLocal_;
    SubscriberMapper subscriberMapper_;
    ApprovalCodesMapper approvalCodesMapper_;
};

}  // namespace qorsdk
