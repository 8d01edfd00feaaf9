#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Camera;

/// Drawing that a node queues, and that the engine runs later in the same frame.
using RenderCommand = std::function<void()>;

class RenderQueue {
public:
    /// `command` must live until the frame is drawn.
    void Add(const RenderCommand& command) { m_commands.push_back(&command); }
    /// Runs the commands in order and forgets them.
    void Flush();

private:
    std::vector<const RenderCommand*> m_commands;
};

/// A camera draws the nodes whose mask holds its flag.
using CameraMask = uint32_t;
inline constexpr CameraMask kDefaultCamera = 1;
inline constexpr CameraMask kFirstUserCamera = 2;

/// An element of the scene's tree. It owns its children, which are updated and drawn after it.
class Node {
public:
    Node() = default;
    virtual ~Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    template <typename T>
    T& AddChild(std::unique_ptr<T> child) {
        T& added = *child;
        m_children.push_back(std::move(child));
        return added;
    }

    /// Applies to the children that the node has now, too.
    void SetCameraMask(CameraMask mask);

    /// From now on `Update` runs every frame.
    void ScheduleUpdate() { m_updates = true; }
    /// Runs `function` every frame, after `Update`, in place of any other under the same key.
    /// Not to be called from a scheduled function.
    void Schedule(std::string key, std::function<void(float dt)> function);

protected:
    /// `dt` is in seconds.
    virtual void Update(float /*dt*/) {}
    virtual void Draw(RenderQueue& /*queue*/) {}

private:
    friend class Scene;

    struct Scheduled {
        std::string key;
        std::function<void(float)> function;
    };

    void UpdateTree(float dt);
    void DrawTree(RenderQueue& queue, CameraMask camera);
    void CollectCameras(std::vector<const Camera*>& cameras) const;

    std::vector<std::unique_ptr<Node>> m_children;
    std::vector<Scheduled> m_scheduled;
    CameraMask m_cameraMask = kDefaultCamera;
    bool m_updates = false;
};

/// The root of a tree. It is drawn through each camera in it, then through a default camera whose
/// projection is the identity.
class Scene : public Node {
public:
    void Step(float dt) { UpdateTree(dt); }
    void Render();

private:
    RenderQueue m_queue;
    std::vector<const Camera*> m_cameras;
};

}  // namespace engine
