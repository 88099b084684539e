#pragma once
#include <string>

#include "engine/core/Component.h"

namespace hexpop {

// The background picture of the shown map ("Map/mapmax/map_01" .. "map_26"), centred on the map
// container at its native size. Pictures are loaded when shown and their pixels released when
// another map is shown and when the scene ends, so the map holds one background at a time.
class Map1 : public eng::Behaviour {
public:
    static inline Map1* instance = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void GoMap(int index);
    const std::string& shownPath() const { return path_; }

private:
    std::string path_;
};

}  // namespace hexpop
