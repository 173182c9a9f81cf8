#pragma once

#include "server/link/IServerService.h"

namespace ostrel {

class ClientService;
class IServerNetworkService;

/// What the in-process host needs of the server that it hosts. In the game that is `LocalServerService`.
class RulesServer : public Object, public IServerService {
public:
    /// Loads the save and the tables. The client cannot make requests yet.
    virtual void Init() = 0;
    /// Marks every document for saving.
    virtual void EndGame() = 0;
    /// Finishes the saves and lets go of the tables.
    virtual void Shutdown() = 0;

    /// The host sets these two before `Init`.
    Weak<ClientService> clientService;
    Ref<IServerNetworkService> remoteServerService;
};

} // namespace ostrel
