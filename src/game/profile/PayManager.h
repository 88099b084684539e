#pragma once
#include <string>

#include "engine/core/Component.h"
#include "game/profile/GDPType.h"

namespace hexpop {

// Owns every change to the two currencies and the booster stock: spending, crediting, buying
// boosters, lives and in-level extras, the time-limited boosters of the domestic edition, and the
// bookkeeping of store purchases. Every operation is one profile transaction.
//
// The component survives scene changes; the first one publishes itself as `action` and a second
// copy destroys itself. Its start sets InitOver (the boot waits for it) and loads the paid total.
class PayManager : public eng::Behaviour {
public:
    static inline PayManager* action = nullptr;
    bool OpenPay = true;
    bool InitOver = false;
    // Total money paid in the store; mirror of "DB_PayGOLDCount".
    static inline float Static_fPayGOLDCount = 0.0f;
    // A store request is waiting for the host's answer.
    static inline bool Paying = false;

    // A new request for the same purchase within this many seconds is ignored.
    static constexpr int kPayRepeatSeconds = 5;
    // Time-limited boosters: the amounts that mean one booster for a day or for two hours.
    static constexpr int kDayBoosterAmount = 100, kTwoHourBoosterAmount = 200;
    static constexpr int kDayBoosterSeconds = 86400, kTwoHourBoosterSeconds = 7200;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // The paid total from the profile, and the VIP week while it has not ended.
    static void LoadPaidState();

    static void ExpendGDP(int iMoney, GDPType kind, int iCount = 1, int iSkillType = 0, bool playmap3 = true);
    static void AddGB(int iGodl, int iGB);
    static void UseGB(int GB);
    static void AwardAddGold(int iGold, const std::string& sRemark = {});
    static void BuySkill(int iSkillType, int iMoney, int GB, int iNunb);
    static void AddSkill(int iType, int iCount, const std::string& remark = {});
    static int GetSkillCount(int iType);
    static int GetSkillTimeCount(int iType);
    static void DeleteSkill(int iType);
    static void BuyLove(int iMoney, int iLove);
    static void BuyBubble(int iMoney, int iBubble);
    static void BuyGang(int iGangType, int iMoney, int iNunb);
    static void BuyBuqian(int iMoney);
    static void BuyDaoju(int iGodl);
    static void DarePay(int iMoney);
    static void PayZhuanpan(int iMoney, int GB, int iNunb);
    static void Addlvye(int iCount);
    static void LoadGold(bool bType);
    static void LoadSkill(int iSkillType);
    static void LoadLove();
    static void AddPayCountMoney(float fmoney);
    static bool CheckUserisBigMoney();
    // Host report: the store's displayed prices. A list that does not parse is logged and
    // changes nothing.
    static void CommodityPricesSave(const std::string& str);
    // Starts a store purchase through the host (ignored within kPayRepeatSeconds of the last).
    static void Pay(const std::string& key);
    // Credits a completed purchase that did not come from the host.
    static void ResultPay(const std::string& key);

    // The daily sign-in's automatic opening (PayManagerSign.cpp): once level 11 is passed, the
    // 7-day sign-in panel opens by itself once a day while a day is left and no 7-day reward was
    // claimed today. Whether it opened (then "DB_SignOKDay1" + today is stored).
    static bool CheckOpenSign();
    // The map's level window after an unlock or a return from a level: the automatic sign-in
    // when it is due, otherwise the level window of the selected level (when nothing is open).
    static void OpenSignOrPlay();
};

}  // namespace hexpop
