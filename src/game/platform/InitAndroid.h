#pragma once
#include <string>

#include "engine/core/Component.h"

namespace hexpop {

// The host bridge: the operations the host application calls with text arguments when a
// purchase completes or fails, a rewarded video ends or the player asks to quit. Every entry
// point catches what goes wrong, logs one line naming the report and leaves the profile as it
// was; the game goes on.
//
// Purchases are credited once: a report carries a transaction id, the credited ids are kept in
// the profile, and a second report with a credited id credits nothing and logs one line.
class InitAndroid : public eng::Behaviour {
public:
    static inline InitAndroid* action = nullptr;
    static inline bool InitOver = false;
    static inline bool IsHouTai = false;  // the application is in the background

    // The longest transaction id a report may carry.
    static constexpr size_t kMaxTransactionId = 256;

    void Awake() override;
    void OnDestroy() override;

    static void onPaySuccessChina(const std::string& key, const std::string& TransactionId);
    static void PayError(const std::string& key);
    // Adds purchased diamonds and the price to the paid total.
    static void AddGold(int igold, float price);
    // After the rewarded video offered before a level: one booster from "playvideo", pre-selected.
    static void AdReward(bool bvideo);
    // After the shop's rewarded video: the next video reward of "videoReward", once its wait
    // ("DB_VideoNextTime") is over; a report during the wait pays nothing.
    static void voidvideoReward();
    // Opens the level-quit panel when the shooter is ready.
    static void OpenQuit();

    // Credits a purchase completed inside the game (PayManager.ResultPay) under a new local id.
    static void CreditLocalPurchase(const std::string& key);
    // True when the profile records the transaction id as credited.
    static bool IsCredited(const std::string& TransactionId);

private:
    static void Credit(const std::string& key, const std::string& TransactionId);
};

}  // namespace hexpop
