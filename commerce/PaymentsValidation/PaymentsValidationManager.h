#pragma once
// The payment verification queue. Each fulfilled purchase is reported at once (the success callback runs
// within Validate) and its verification record is kept in "payments.s3db" and sent to the backend's
// "iap/verify" by one sender routine, one record at a time:
// - offline: it waits 10 s and looks again;
// - no answer: 10 s, then the record goes to the end of the queue;
// - Success: the row is removed (a record not yet reported is reported then);
// - InvalidParams, InvalidIAP: the verification is refused: the row is removed, the failure callback runs
//   and the refusal is logged;
// - InvalidToken, InvalidSignature, Forbidden: the client is not authorised, so sending stops for this run
//   (the rows stay for the next start);
// - any other status: logged, the record goes to the end of the queue and the sender waits RetryWait(n)
//   before its next request; after MaxSendAttempts in one run a record waits for the next start.
// The queue starts with at most 100 stored rows and takes each new purchase. Main thread only.
#include <deque>
#include <memory>
#include <string>

#include "commerce/PaymentsValidation/IEventsDataRepository.h"
#include "commerce/PaymentsValidation/IPaymentsValidator.h"
#include "online/Server.h"
#include "platform/engine/Device.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHost.h"
#include "platform/inject/Inject.h"

namespace Tidewell::PaymentsValidation {

class PaymentsValidationManager final : public IPaymentsValidator {
public:
    static constexpr int LoadLimit = 100;
    static constexpr double SendWaitSeconds = 10;
    static constexpr int MaxSendAttempts = 5;

    INJECT(PaymentsValidationManager(MobileServices::Server& server, Engine::Device& device,
                                     Engine::PreferenceStore& preferences));
    // A repository of the caller's (tests); `Initialize` then uses it instead of "payments.s3db".
    void UseRepository(std::shared_ptr<IEventsDataRepository> repository) { _repository = std::move(repository); }

    void Initialize(Callback onValidationSuccess, Callback onValidationFailed) override;
    void Validate(const Purchasing::StoreProduct& storeProduct, int playerLevel, int playerCohort,
                  int playerMoneyBoxHardCurrency) override;

    // The record a purchase gives (a new Id each call); throws std::runtime_error when its receipt cannot give one.
    VerifyProductRawData BuildRecord(const Purchasing::StoreProduct& storeProduct, int playerLevel, int playerCohort,
                                     int playerMoneyBoxHardCurrency) const;
    // The wait after the n-th failed status of one record: 10 s, doubling, at most 5 minutes.
    static double RetryWait(int attempts);

    std::size_t QueueCount() const { return _queue.size(); }
    bool Sending() const { return _sending; }
    bool Stopped() const { return _stopped; }

private:
    void StartSender();
    Engine::Routine SendLoop();
    void OnFailure(const VerifyProductRawData& record, MobileServices::ServerResponseStatus status);
    void Remove(const std::string& id);

    std::deque<VerifyProductRawData> _queue;
    MobileServices::Server& _server;
    Engine::Device& _device;
    Callback _onValidationSuccess;
    Callback _onValidationFailed;
    std::shared_ptr<IEventsDataRepository> _repository;
    std::string _databaseFile;
    bool _sending = false;
    bool _stopped = false;
    Engine::RoutineHost _routines;  // last: ending the manager stops its sender first
};

}  // namespace Tidewell::PaymentsValidation
