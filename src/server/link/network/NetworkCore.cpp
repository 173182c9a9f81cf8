/*
 * Creates the client and its decoder together, and passes connection calls on to the client.
 * `GetMessage` drains what has arrived: data is decoded, its 16-bit code is read and the handler
 * for that code gets the rest, while status changes and notices are only logged.
 */
#include "server/link/network/NetworkCore.h"

#include "framework/logging/EngineLogger.h"
#include "server/link/MessageCodes.h"

namespace ostrel {

namespace {

const EngineLogger logger("Ostrel.Network.NetworkCore");

} // namespace

void NetworkCore::Init() {
    client = New<UdpClient>(config);
    messageDecoder.emplace(client);
    // Raised last, because a subscriber may use the client at once: `RemoteServer::Init` builds
    // its proxy on it.
    Initialized();
}

void NetworkCore::Init(const std::string& host, int port) {
    const EndPoint server = EndPoint::Parse(host, port);
    // Once on, IPv6 stays on, even if a later call names an IPv4 server.
    config.ipv6 = config.ipv6 || server.isIpv6;
    // Stored before `Init` raises `Initialized`, so a subscriber can already call `Connect`.
    serverEndPoint = server;
    logger.Info("NetworkCore initialized, server={0}, ipv6={1}", server.ToString(), config.ipv6);
    Init();
}

void NetworkCore::Start() {
    logger.Info("Start Client");
    if (client) {
        client->Start();
    }
}

void NetworkCore::Connect() {
    logger.Info("Client Connect");
    if (!client) {
        return;
    }
    if (!serverEndPoint) {
        throw InvalidOperationError("The network core has no server address");
    }
    client->Connect(*serverEndPoint);
}

void NetworkCore::Disconnect() {
    logger.Info("Client Disconnect");
    if (client) {
        client->Disconnect("Client Disconnect");
    }
}

void NetworkCore::Shutdown() {
    logger.Info("Client Shutdown");
    if (client) {
        client->Shutdown("Client Shutdown");
    }
}

void NetworkCore::GetMessage() {
    if (!client) {
        return;
    }
    for (IncomingMessage& message : client->TakeMessages()) {
        Guarded(nullptr, [&] { ProcessMessage(message); });
    }
}

void NetworkCore::ProcessMessage(IncomingMessage& message) {
    BitBuffer& body = message.body;
    switch (message.kind) {
    case IncomingKind::Data:
        return ProcessDataMessage(body);
    case IncomingKind::StatusChanged: {
        // Read in a statement of its own, since the order in which call arguments are evaluated is
        // not fixed and this byte comes before the text.
        const auto status = static_cast<ConnectionStatus>(body.Read<uint8_t>());
        return logger.Debug("StatusChanged {0}: {1}", status, body.ReadString());
    }
    case IncomingKind::Notice:
        return logger.Debug("{0}", body.ReadString());
    default:
        return logger.Warn("Unhandled type: {0} {1} bytes", message.kind, body.LengthBytes());
    }
}

void NetworkCore::ProcessDataMessage(BitBuffer& im) {
    // The code is inside the encoded part, so decoding comes first. The decoder exists whenever
    // `client` does, which `GetMessage` has checked.
    messageDecoder->DecodeMessage(im);
    const auto msgType = im.Read<uint16_t>();
    // This is a copy, so a handler may replace or unregister itself while it runs.
    if (const NetworkMessageDelegate handler = handlers.GetHandler(msgType)) {
        handler(im);
    } else {
        logger.Warn("Unhandled data message, type: {0} size: {1} bytes",
                    MessageName(static_cast<ClientServiceMsgType>(msgType)), im.LengthBytes());
    }
}

} // namespace ostrel
