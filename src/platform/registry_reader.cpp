#include "platform/registry_reader.h"

namespace {

// Outside Windows there is no registry: no key can be opened.
class NoRegistryReader final : public RegistryReader {
 public:
  registry::Status OpenKey(registry::Root /*root*/, const std::string& /*subKey*/,
                           std::uint32_t /*options*/, std::uint32_t /*accessRights*/,
                           registry::Key& key) override {
    key = registry::kNoKey;
    return registry::kFileNotFound;
  }

  registry::Status QueryValue(registry::Key /*key*/, const std::string& /*valueName*/,
                              std::uint32_t& /*type*/, unsigned char* /*data*/,
                              std::uint32_t& /*dataSize*/) override {
    return registry::kInvalidHandle;
  }

  registry::Status CloseKey(registry::Key /*key*/) override { return registry::kInvalidHandle; }
};

}  // namespace

std::unique_ptr<RegistryReader> MakeSystemRegistryReader() {
  return std::make_unique<NoRegistryReader>();
}
