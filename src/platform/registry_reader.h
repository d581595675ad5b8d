// Reading values from the Windows registry, with the contract of the system routines
// RegOpenKeyExA, RegQueryValueExA and RegCloseKey: every call returns a status code, 0 for
// success; data comes back as raw bytes into a caller's buffer whose size goes in and out.
// On Windows the system reader calls those routines; elsewhere it holds no keys at all.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace registry {

using Status = std::int32_t;
inline constexpr Status kSuccess = 0;
inline constexpr Status kFileNotFound = 2;
inline constexpr Status kAccessDenied = 5;
inline constexpr Status kInvalidHandle = 6;
// The value's data does not fit the caller's buffer; the size then holds the size needed.
inline constexpr Status kMoreData = 234;

// A predefined root key, as its 32-bit handle value.
using Root = std::uint32_t;
inline constexpr Root kLocalMachine = 0x80000002;

// An open key; 0 is no key.
using Key = std::uintptr_t;
inline constexpr Key kNoKey = 0;

// Access rights: KEY_READ (query value, enumerate subkeys, notify, read control).
inline constexpr std::uint32_t kKeyRead = 0x20019;

// Value types.
inline constexpr std::uint32_t kRegNone = 0;
inline constexpr std::uint32_t kRegSz = 1;
inline constexpr std::uint32_t kRegExpandSz = 2;
inline constexpr std::uint32_t kRegBinary = 3;
inline constexpr std::uint32_t kRegDword = 4;

}  // namespace registry

class RegistryReader {
 public:
  virtual ~RegistryReader() = default;

  // RegOpenKeyExA: opens the key subKey below root. key is the open key on success and
  // registry::kNoKey otherwise.
  virtual registry::Status OpenKey(registry::Root root, const std::string& subKey,
                                   std::uint32_t options, std::uint32_t accessRights,
                                   registry::Key& key) = 0;
  // RegQueryValueExA: reads the value valueName of an open key. dataSize holds the buffer's size
  // on entry and the size of the data on return; data longer than the buffer gives
  // registry::kMoreData and leaves the buffer's contents undefined.
  virtual registry::Status QueryValue(registry::Key key, const std::string& valueName,
                                      std::uint32_t& type, unsigned char* data,
                                      std::uint32_t& dataSize) = 0;
  // RegCloseKey.
  virtual registry::Status CloseKey(registry::Key key) = 0;

  // String data comes back in the system's ANSI code page; this turns it into UTF-8 text.
  virtual std::string TextFromSystem(const std::string& systemText) { return systemText; }
};

// The registry of the machine the program runs on.
std::unique_ptr<RegistryReader> MakeSystemRegistryReader();
