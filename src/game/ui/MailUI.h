#pragma once
#include "engine/core/Component.h"

namespace hexpop {

// The mail page of the settings drawer. The game delivers no mail: the page shows that the
// box is empty, or five sample entries when the test switch is set.
class MailUI : public eng::Behaviour {
public:
    static inline MailUI* action = nullptr;
    static inline bool bTestMail = false;
    static constexpr int kTestEntries = 5;
    static constexpr const char* kRowTemplate = "Prefabs/Map/MailRow";

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    int MailCount() const { return count_; }

private:
    int count_ = 0;
};

}  // namespace hexpop
