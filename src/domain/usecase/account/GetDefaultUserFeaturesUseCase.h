#pragma once
#include "domain/model/account/Features.h"
#include "domain/usecase/UseCase.h"

namespace qorsdk {

/// The feature switches that apply when none are stored: a new record on every call.
class GetDefaultUserFeaturesUseCase final : public UseCase<Unit, Features> {
public:
    Task<Features> execute(Unit) override;
};

}  // namespace qorsdk
