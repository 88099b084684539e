#pragma once
#include <functional>
#include <string>

namespace eng {
class Button;
class Image;
class Node;
class Text;
}  // namespace eng

namespace hexpop {

// Finds the named parts of a screen's template. A part that is missing, or lacks the component
// asked for, is logged once with the screen and the part's path; the screen goes on without it
// (every accessor then returns null and every binding does nothing).
class PanelBind {
public:
    // owner names the screen in messages ("set1Panel").
    PanelBind(eng::Node* root, std::string owner) : root_(root), owner_(std::move(owner)) {}

    eng::Node* Node(const std::string& path) const;
    eng::Text* Text(const std::string& path) const;
    eng::Image* Image(const std::string& path) const;
    // The button at path, with onClick added to its listeners.
    eng::Button* Button(const std::string& path, std::function<void()> onClick) const;
    // The label at path filled with the text of `key` (the three-argument SetLanguageFont, which
    // shrinks a one-line label to fit and refills it when the language changes).
    eng::Text* Label(const std::string& path, const std::string& key, const std::string& LEVELID = {}) const;

    eng::Node* root() const { return root_; }

private:
    void Missing(const std::string& path, const char* what) const;
    eng::Node* root_;
    std::string owner_;
};

}  // namespace hexpop
