/*
 * Ties the desktop host's life to a node of the run. Start builds the host and hands it to a new
 * component, Awake installs it, Update drives it by frame number, and OnDestroy uninstalls it and
 * logs reports still held.
 */
#include "game/platform/HostUpdater.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "game/platform/HostDialog.h"
#include "game/platform/HostInbox.h"
#include "game/profile/PersistentComponent.h"

namespace hexpop {

void HostUpdater::Awake() {
    if (ClaimPersistent(this, instance)) Host::Install(host_.get());
}

void HostUpdater::Update() {
    eng::World* world = node()->world();
    // The host starts once the run's first scene is built, so that a boot in it holds the
    // reports from their first frame on.
    if (world->sceneName().empty()) return;
    host_->Update(world->time().frame());
}

void HostUpdater::OnDestroy() {
    // A component that is not the current instance must leave the installed host alone.
    if (instance != this) return;
    instance = nullptr;
    if (const HostInbox* inbox = HostInbox::Existing(); inbox && inbox->Held())
        for (const HostReport& r : inbox->Waiting())
            eng::Log::Warning("host report " + r.Describe() +
                              ": not delivered, the run ended before the boot was ready");
    // Another host may have been installed since; that one is kept.
    if (Host::Current() == host_.get()) Host::Install(nullptr);
}

bool HostUpdater::Start(const std::string& mode, const std::string& scriptFile) {
    DesktopHost::Mode m = DesktopHost::Mode::Dialog;
    if (!DesktopHost::ParseMode(mode, m)) {
        eng::Log::Error("host: unknown mode \"" + mode + "\" (dialog or auto)");
        return false;
    }
    if (m == DesktopHost::Mode::Dialog) HostDialog::InstallScreens();
    auto host = std::make_unique<DesktopHost>(m);
    // Returning before the node exists lets the unique_ptr destroy the host, so a failed start
    // installs none.
    if (!scriptFile.empty() && !host->AddScript(scriptFile)) return false;
    eng::Node::Create("DesktopHost")->AddComponent<HostUpdater>(std::move(host));
    return true;
}

}  // namespace hexpop
