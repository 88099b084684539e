#pragma once
#include <map>
#include <string>

#include "game/ui/BasePanel.h"

namespace hexpop {

// A panel with no script of its own: its template brings its content and names the labels to
// fill ("labels": {"bg/title": "TextKey", ...}); its close and OK buttons ("bg/btnClose",
// "bg/btnOk", when it has them) close it.
class SimplePanel : public BasePanel {
public:
    std::map<std::string, std::string> labels;
    void Start() override;
};

}  // namespace hexpop
