#pragma once
#include <string>

#include "game/ui/set1PanelBase.h"

namespace hexpop {

// The settings panel: user id, notifications, save and load notices, how to play, the support
// mail, language, privacy and terms.
class set1Panel : public set1PanelBase {
public:
    static inline set1Panel* panel = nullptr;
    // The support address of the contact button (a setting).
    static inline std::string sSupportMail = "support@hexpop.example";
    static constexpr int kSaveNotice = 4;
    static constexpr int kLoadNotice = 7;

    bool bMusic = false, bSound = false, bFaceBookConn = false;

    void Awake() override;
    void OnDestroy() override;
    void InitUI() override;

    void OnS_PushBtn() override;
    void OnS_SaveBtn() override;
    void OnS_LoadBtn() override;
    void OnS_wanfa() override;
    void OnS_lianxi() override;
    void OnS_yuyan() override;
    void OnS_zhengce1() override;
    void OnS_fuwu1() override;

    // "mailto:" + address + "?subject=" + E(subject) + "&body=" + E(body), E the URL escaping
    // with spaces as %20.
    static std::string SupportMailUrl(const std::string& address);
    static std::string EscapeURL(const std::string& s);

private:
    void ShowPush();
};

}  // namespace hexpop
