/*
 * Walks a tree of nodes, parents first, to update it, draw it and find its cameras. Drawing takes
 * two steps: nodes queue pointers to their commands, and the flush after each walk runs them while
 * that camera's projection is still in place.
 */
#include "platform/engine/Node.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Program.h"

namespace engine {

void RenderQueue::Flush() {
    for (const RenderCommand* command : m_commands) {
        if (*command) (*command)();
    }
    m_commands.clear();
}

void Node::SetCameraMask(CameraMask mask) {
    m_cameraMask = mask;
    for (const auto& child : m_children) child->SetCameraMask(mask);
}

void Node::Schedule(std::string key, std::function<void(float)> function) {
    // Dropping the old entry first means that a rescheduled key moves to the end of the running
    // order.
    std::erase_if(m_scheduled, [&](const Scheduled& other) { return other.key == key; });
    m_scheduled.push_back({std::move(key), std::move(function)});
}

void Node::UpdateTree(float dt) {
    if (m_updates) Update(dt);
    for (const Scheduled& scheduled : m_scheduled) scheduled.function(dt);
    for (const auto& child : m_children) child->UpdateTree(dt);
}

void Node::DrawTree(RenderQueue& queue, CameraMask camera) {
    // The mask decides only about this node's own drawing; the children are still visited and
    // tested by theirs.
    if (m_cameraMask & camera) Draw(queue);
    for (const auto& child : m_children) child->DrawTree(queue, camera);
}

void Node::CollectCameras(std::vector<const Camera*>& cameras) const {
    if (const auto* camera = dynamic_cast<const Camera*>(this)) cameras.push_back(camera);
    for (const auto& child : m_children) child->CollectCameras(cameras);
}

void Scene::Render() {
    const auto renderThrough = [this](CameraMask flag, const Matrix& projection) {
        const ScopedProjection scope(projection);
        DrawTree(m_queue, flag);
        m_queue.Flush();
    };
    m_cameras.clear();
    CollectCameras(m_cameras);
    for (const Camera* camera : m_cameras) renderThrough(camera->Flag(), camera->NetProjection());
    // A node with mask 3 is drawn in the pass of a camera with flag 2, and again here.
    renderThrough(kDefaultCamera, kIdentity);
}

}  // namespace engine
