#pragma once

namespace ostrel {

/// A host: it puts a game server behind the `ClientService` and keeps it going. The `ServerManager` drives it.
class IServer {
public:
    virtual ~IServer() = default;

    virtual void Init() = 0;
    /// Once a frame.
    virtual void Update() = 0;
    /// Once, when the application quits.
    virtual void Shutdown() = 0;
};

} // namespace ostrel
