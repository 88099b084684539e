#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/ui/SlideMenu.h"
#include "game/ui/UIPanelType.h"

namespace eng {
class Node;
}

namespace hexpop {

// The map's lower-left corner menu: a toggle button that slides the menu's buttons out of the
// corner and back. The buttons' template positions are their unfolded places; folded, they
// sit at the corner's origin. A release anywhere but on the toggle folds the menu.
class Leftdown : public eng::Behaviour {
public:
    static inline Leftdown* action = nullptr;
    // Name of the node whose release keeps the menu open.
    static constexpr const char* kToggleName = "leftdown";
    // The sliding buttons, children of the menu node, in template order.
    static constexpr const char* kButtons[] = {"btnGoogle", "btnBag", "btnSet", "btnExit", "btnMap"};

    float ftime = 0.25f;  // seconds of a fold or unfold (a scene setting)

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    void Clickopen();
    // Folds the menu when it is open (the side-menu close of the other screens).
    void Fold();
    bool IsOpen() const { return menu_.open(); }

    void ClickGoogle();
    void Clickbag();
    void Clickset();
    void ClickExit();
    // Opens the map list; its button shows disabled while that screen is not built (no
    // template in the catalogue's place).
    void ClickMap();

    // A panel of this type can be built: the catalogue names a template that exists.
    static bool Built(UIPanelType type);
    // Shows a button disabled: it takes no taps and is greyed.
    static void ShowUnbuilt(eng::Node* button);

private:
    SlideMenu menu_;
};

}  // namespace hexpop
