#pragma once

#include <string>

/// What the game may know of the machine that it runs on. Nothing here contacts anything.
namespace ostrel::Device {

/// Whether any network interface is up. The loopback counts, since the game's server is on this machine.
bool IsNetworkReachable();
/// Lets a test pull the cable.
void SimulateOffline(bool offline);

/// 32 hexadecimal digits, drawn at random on first use and kept in the data folder. It says nothing about the hardware.
const std::string& Id();

} // namespace ostrel::Device
