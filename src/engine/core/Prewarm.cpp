/*
 * Holds one process-wide, first-in, first-out queue of templates, from which each RunOne call
 * builds, prepares and destroys at most one.
 */
#include "engine/core/Prewarm.h"

#include <deque>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Renderer.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"

namespace eng {
namespace {

struct Request {
    std::string path;
    Ref<Node> parent;
    Prewarm::Dress dress;
};

std::deque<Request>& Queue() {
    static std::deque<Request> q;
    return q;
}

}  // namespace

void Prewarm::Request(std::string templatePath, Node* parent, Dress dress) {
    if (!parent) return;
    Queue().push_back({std::move(templatePath), Ref<Node>(parent), std::move(dress)});
}

size_t Prewarm::Pending() {
    return Queue().size();
}

void Prewarm::Clear() {
    Queue().clear();
}

bool Prewarm::RunOne(Renderer& renderer) {
    auto& q = Queue();
    while (!q.empty()) {
        // Taken off the queue before dress runs, since dress may itself call Request or Clear. The
        // struct keyword is needed because plain Request names the static method here.
        const struct Request r = std::move(q.front());
        q.pop_front();
        Node* parent = r.parent.get();
        // A dropped request does not end the call: with two dead parents ahead of a live one, the
        // third request runs now.
        if (!parent || !World::HasCurrent()) continue;
        Node* root = Template::InstantiateInactive(r.path, parent);
        if (!root) return true;
        try {
            if (r.dress) r.dress(*root);
            renderer.Prepare(*root);
        } catch (const std::exception& e) {
            // Caught here so that the tree is still destroyed below.
            Log::Error("preparing the pictures of \"" + r.path + "\": " + e.what());
        }
        World::Current().DestroyImmediate(root);
        return true;
    }
    return false;
}

}  // namespace eng
