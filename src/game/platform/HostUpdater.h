#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/platform/DesktopHost.h"

namespace hexpop {

// Runs the desktop host of the program on a persistent node: installs it as the run's host and
// hands its due reports to the HostInbox once a frame, from the first frame that has a scene.
class HostUpdater : public eng::Behaviour {
public:
    static inline HostUpdater* instance = nullptr;

    explicit HostUpdater(std::unique_ptr<DesktopHost> host) : host_(std::move(host)) {}
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    DesktopHost& host() { return *host_; }

    // Creates the host node of a run: `mode` "dialog" or "auto", and a report script when
    // `scriptFile` is not empty. False (logged) when the script cannot be opened.
    static bool Start(const std::string& mode, const std::string& scriptFile);

private:
    std::unique_ptr<DesktopHost> host_;
};

}  // namespace hexpop
