// The System Info launcher and its registry lookup, over tables of registry contents: what is
// started, what is looked up, and when the one message is shown.
#include "about/sys_info.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "case_name.h"

namespace {

struct StoredValue {
  std::uint32_t type = registry::kRegSz;
  std::vector<unsigned char> data;
};

StoredValue Bytes(std::uint32_t type, const std::string& bytes) {
  return {type, std::vector<unsigned char>(bytes.begin(), bytes.end())};
}

// A string value as the registry stores it, with its terminating zero.
StoredValue Sz(const std::string& text) {
  return Bytes(registry::kRegSz, text + std::string(1, '\0'));
}

StoredValue Dword(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3) {
  return {registry::kRegDword, {b0, b1, b2, b3}};
}

struct OpenRequest {
  registry::Root root;
  std::string key;
  std::uint32_t accessRights;
};

// A registry of a few keys below HKEY_LOCAL_MACHINE that answers like the system routines. Like
// the registry for a user who may not change these keys, it refuses to open them with more than
// read rights. Data longer than the caller's buffer fills that buffer with the data's first
// bytes, unterminated, as the system leaves it undefined. It keeps track of the keys still open.
class FakeRegistry : public RegistryReader {
 public:
  void AddKey(const std::string& key) { keys_[key]; }
  void SetValue(const std::string& key, const std::string& name, StoredValue value) {
    keys_[key][name] = std::move(value);
  }

  registry::Status OpenKey(registry::Root root, const std::string& subKey, std::uint32_t options,
                           std::uint32_t accessRights, registry::Key& key) override {
    opens.push_back({root, subKey, accessRights});
    key = registry::kNoKey;
    if (options != 0 || root != registry::kLocalMachine || keys_.count(subKey) == 0) {
      return registry::kFileNotFound;
    }
    if ((accessRights & ~registry::kKeyRead) != 0) {
      return registry::kAccessDenied;
    }
    key = nextKey_++;
    openKeys_[key] = subKey;
    return registry::kSuccess;
  }

  registry::Status QueryValue(registry::Key key, const std::string& valueName, std::uint32_t& type,
                              unsigned char* data, std::uint32_t& dataSize) override {
    const auto open = openKeys_.find(key);
    if (open == openKeys_.end()) {
      return registry::kInvalidHandle;
    }
    const auto& values = keys_.at(open->second);
    const auto value = values.find(valueName);
    if (value == values.end()) {
      return registry::kFileNotFound;
    }
    type = value->second.type;
    const std::vector<unsigned char>& stored = value->second.data;
    const std::size_t copied = std::min<std::size_t>(stored.size(), dataSize);
    std::copy_n(stored.begin(), copied, data);
    const bool fits = stored.size() <= dataSize;
    dataSize = static_cast<std::uint32_t>(stored.size());
    return fits ? registry::kSuccess : registry::kMoreData;
  }

  registry::Status CloseKey(registry::Key key) override {
    if (openKeys_.erase(key) == 0) {
      ++badCloses;
      return registry::kInvalidHandle;
    }
    return registry::kSuccess;
  }

  std::size_t OpenKeyCount() const { return openKeys_.size(); }

  std::vector<OpenRequest> opens;
  int badCloses = 0;

 private:
  std::map<std::string, std::map<std::string, StoredValue>> keys_;
  std::map<registry::Key, std::string> openKeys_;
  registry::Key nextKey_ = 0x100;
};

// Starts nothing; an empty path, like the real launcher, starts nothing either.
class RecordingLauncher : public Launcher {
 public:
  bool StartProgram(const std::string& path) override {
    started.push_back(path);
    return startSucceeds && !path.empty();
  }
  bool OpenUrl(const std::string& url) override {
    urls.push_back(url);
    return true;
  }

  bool startSucceeds = true;
  std::vector<std::string> started;
  std::vector<std::string> urls;
};

class RecordingMessages : public MessageShower {
 public:
  void ShowMessage(const std::string& text, const std::string& title) override {
    shown.emplace_back(text, title);
  }

  std::vector<std::pair<std::string, std::string>> shown;
};

// Every lookup asked for read rights only under HKEY_LOCAL_MACHINE, and closed what it opened.
void ExpectTidyLookups(const FakeRegistry& registry) {
  for (const OpenRequest& open : registry.opens) {
    EXPECT_EQ(open.root, registry::kLocalMachine) << open.key;
    EXPECT_EQ(open.accessRights, 0x20019u) << open.key;
  }
  EXPECT_EQ(registry.OpenKeyCount(), 0u);
  EXPECT_EQ(registry.badCloses, 0);
}

// ---- ReadRegistryText -------------------------------------------------------------------------

struct RegistryTextCase {
  const char* name = "";
  std::optional<StoredValue> value{};  // none: the key holds no such value
  bool keyExists = true;
  bool result = true;
  std::string text{};
};

void PrintTo(const RegistryTextCase& c, std::ostream* out) {
  *out << c.name;
}

const std::string kTestKey = "SOFTWARE\\Tolvaro\\Test";

class ReadRegistryTextTest : public ::testing::TestWithParam<RegistryTextCase> {};

TEST_P(ReadRegistryTextTest, ReadsTheValueAsText) {
  const RegistryTextCase& c = GetParam();
  FakeRegistry registry;
  if (c.keyExists) {
    registry.AddKey(kTestKey);
  }
  if (c.value) {
    registry.SetValue(kTestKey, "Value", *c.value);
  }
  std::string text = "kept";
  EXPECT_EQ(ReadRegistryText(registry, registry::kLocalMachine, kTestKey, "Value", text), c.result);
  EXPECT_EQ(text, c.text);
  ASSERT_EQ(registry.opens.size(), 1u);
  EXPECT_EQ(registry.opens[0].key, kTestKey);
  ExpectTidyLookups(registry);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ReadRegistryTextTest,
    ::testing::Values(
        RegistryTextCase{.name = "String",
                         .value = Sz("C:\\Program Files\\MSInfo\\msinfo32.exe"),
                         .text = "C:\\Program Files\\MSInfo\\msinfo32.exe"},
        RegistryTextCase{.name = "StringCutAtFirstZero",
                         .value = Bytes(registry::kRegSz, std::string("ab\0cd\0", 6)),
                         .text = "ab"},
        RegistryTextCase{.name = "StringWithoutTerminator",
                         .value = Bytes(registry::kRegSz, "abc"),
                         .text = "abc"},
        RegistryTextCase{.name = "StringFillingTheBufferWithZeroLast",
                         .value = Sz(std::string(1023, 'x')),
                         .text = std::string(1023, 'x')},
        RegistryTextCase{.name = "LongerThanTheBuffer",
                         .value = Sz(std::string(1024, 'x')),
                         .result = false,
                         .text = ""},
        RegistryTextCase{.name = "MissingValue", .result = false, .text = ""},
        RegistryTextCase{.name = "MissingKey", .keyExists = false, .result = false, .text = ""},
        RegistryTextCase{.name = "DwordLeastSignificantByteFirst",
                         .value = Dword(0x04, 0x03, 0x02, 0x01),
                         .text = "16909060"},
        RegistryTextCase{.name = "DwordWithZeroFirstByte",
                         .value = Dword(0x00, 0x01, 0x00, 0x00),
                         .text = "256"},
        RegistryTextCase{
            .name = "DwordUnsigned", .value = Dword(0xff, 0xff, 0xff, 0xff), .text = "4294967295"},
        RegistryTextCase{.name = "ExpandableStringKeepsTheText",
                         .value = Bytes(registry::kRegExpandSz, std::string("%windir%\0", 9)),
                         .text = "kept"},
        RegistryTextCase{.name = "BinaryKeepsTheText",
                         .value = Bytes(registry::kRegBinary, "\x01\x02"),
                         .text = "kept"}),
    CaseName());

TEST(ReadRegistryText, DataFillingTheBufferWithoutZeroIsAnError) {
  FakeRegistry registry;
  registry.SetValue(kTestKey, "Value", Bytes(registry::kRegSz, std::string(1024, 'x')));
  std::string text = "kept";
  EXPECT_THROW(ReadRegistryText(registry, registry::kLocalMachine, kTestKey, "Value", text),
               UnterminatedValueError);
  EXPECT_EQ(text, "kept");
  ExpectTidyLookups(registry);
}

// ---- StartSysInfo -----------------------------------------------------------------------------

// Program folders on disk for the file test of the second place, named with blanks.
class SysInfoFolders {
 public:
  SysInfoFolders() {
    root_ = std::filesystem::temp_directory_path() /
            ("tolvaro_sysinfo_" + std::to_string(std::random_device()()));
    std::filesystem::create_directories(root_ / "with tool");
    std::ofstream(root_ / "with tool" / "MSINFO32.EXE") << "program";
    std::filesystem::create_directories(root_ / "without tool");
    std::ofstream(root_ / "without tool" / "msinfo.txt") << "not the program";
    std::filesystem::create_directories(root_ / "folder named like tool" / "MSINFO32.EXE");
  }
  SysInfoFolders(const SysInfoFolders&) = delete;
  SysInfoFolders& operator=(const SysInfoFolders&) = delete;
  ~SysInfoFolders() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }

  std::string WithTool() const { return (root_ / "with tool").string(); }
  std::string WithoutTool() const { return (root_ / "without tool").string(); }
  std::string ToolIsFolder() const { return (root_ / "folder named like tool").string(); }

 private:
  std::filesystem::path root_;
};

const std::string kProgramWithBlanks =
    "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo\\msinfo32.exe";

#ifdef _WIN32
const std::string kSeparator = "\\";
#else
const std::string kSeparator = "/";
#endif

struct SysInfoCase {
  std::string name{};
  std::optional<StoredValue> first{};  // "PATH" of the MSINFO key
  bool firstKeyWithoutValue = false;
  std::optional<StoredValue> second{};  // "MSINFO" of the Shared Tools Location key
  bool startSucceeds = true;
  std::vector<std::string> starts{};
  bool message = false;
  bool secondLookup = true;
  std::vector<std::string> fileTests{};
};

struct SysInfoRun {
  FakeRegistry registry;
  RecordingLauncher launcher;
  RecordingMessages messages;
  std::vector<std::string> fileTests;

  void Click() {
    StartSysInfo(
        registry,
        [this](const std::string& path) {
          fileTests.push_back(path);
          return IsPlainFile(path);
        },
        launcher, messages);
  }

  bool SecondPlaceLookedUp() const {
    for (const OpenRequest& open : registry.opens) {
      if (open.key == kSysInfoLocationKey) {
        return true;
      }
    }
    return false;
  }
};

TEST(StartSysInfo, FollowsTheRegistryPlacesInOrder) {
  const SysInfoFolders folders;
  const std::string tool = folders.WithTool() + kSeparator + "MSINFO32.EXE";
  const std::string noTool = folders.WithoutTool() + kSeparator + "MSINFO32.EXE";
  const std::string toolFolder = folders.ToolIsFolder() + kSeparator + "MSINFO32.EXE";
  const std::vector<SysInfoCase> cases = {
      {.name = "first place path is started unchanged, second never read",
       .first = Sz(kProgramWithBlanks),
       .second = Sz(folders.WithTool()),
       .starts = {kProgramWithBlanks},
       .secondLookup = false},
      {.name = "only the second place, its folder holds the tool",
       .second = Sz(folders.WithTool()),
       .starts = {tool},
       .fileTests = {tool}},
      {.name = "first key without the value: second place",
       .firstKeyWithoutValue = true,
       .second = Sz(folders.WithTool()),
       .starts = {tool},
       .fileTests = {tool}},
      {.name = "second place folder without the tool",
       .second = Sz(folders.WithoutTool()),
       .message = true,
       .fileTests = {noTool}},
      {.name = "second place names a folder where the tool is a folder too",
       .second = Sz(folders.ToolIsFolder()),
       .message = true,
       .fileTests = {toolFolder}},
      {.name = "neither place", .message = true},
      {.name = "first value fills the buffer without zero: message, second not tried",
       .first = Bytes(registry::kRegSz, std::string(1024, 'x')),
       .second = Sz(folders.WithTool()),
       .message = true,
       .secondLookup = false},
      {.name = "first value longer than the buffer: second place",
       .first = Sz(std::string(1024, 'x')),
       .second = Sz(folders.WithTool()),
       .starts = {tool},
       .fileTests = {tool}},
      {.name = "first place DWORD is started as its decimal text",
       .first = Dword(0x78, 0x56, 0x34, 0x12),
       .starts = {"305419896"},
       .secondLookup = false},
      {.name = "first place of another type starts the empty path, which fails",
       .first = Bytes(registry::kRegBinary, "\x01\x02"),
       .second = Sz(folders.WithTool()),
       .starts = {""},
       .message = true,
       .secondLookup = false},
      {.name = "second place of another type tests the tool in the root folder",
       .second = Bytes(registry::kRegBinary, "\x01\x02"),
       .message = true,
       .fileTests = {kSeparator + "MSINFO32.EXE"}},
      {.name = "the start fails",
       .first = Sz(kProgramWithBlanks),
       .startSucceeds = false,
       .starts = {kProgramWithBlanks},
       .message = true,
       .secondLookup = false},
  };
  for (const SysInfoCase& c : cases) {
    SCOPED_TRACE(c.name);
    SysInfoRun run;
    if (c.first) {
      run.registry.SetValue(kSysInfoKey, kSysInfoValue, *c.first);
    }
    if (c.firstKeyWithoutValue) {
      run.registry.SetValue(kSysInfoKey, "OTHER", Sz(kProgramWithBlanks));
    }
    if (c.second) {
      run.registry.SetValue(kSysInfoLocationKey, kSysInfoLocationValue, *c.second);
    }
    run.launcher.startSucceeds = c.startSucceeds;

    run.Click();

    EXPECT_EQ(run.launcher.started, c.starts);
    EXPECT_EQ(run.fileTests, c.fileTests);
    EXPECT_EQ(run.SecondPlaceLookedUp(), c.secondLookup);
    if (c.message) {
      const std::vector<std::pair<std::string, std::string>> expected = {
          {"System Information Is Unavailable At This Time", "Tolvaro"}};
      EXPECT_EQ(run.messages.shown, expected);
    } else {
      EXPECT_TRUE(run.messages.shown.empty());
    }
    ExpectTidyLookups(run.registry);
  }
}

TEST(StartSysInfo, EachClickStartsOneMoreAndAMessageLeavesItUsable) {
  SysInfoRun run;
  run.Click();
  run.Click();
  EXPECT_EQ(run.messages.shown.size(), 2u);

  run.registry.SetValue(kSysInfoKey, kSysInfoValue, Sz(kProgramWithBlanks));
  run.Click();
  run.Click();
  EXPECT_EQ(run.launcher.started,
            (std::vector<std::string>{kProgramWithBlanks, kProgramWithBlanks}));
  EXPECT_EQ(run.messages.shown.size(), 2u);
}

#ifndef _WIN32
TEST(StartSysInfo, WithoutARegistryTheToolIsUnavailable) {
  const std::unique_ptr<RegistryReader> registry = MakeSystemRegistryReader();
  RecordingLauncher launcher;
  RecordingMessages messages;
  std::vector<std::string> fileTests;
  StartSysInfo(
      *registry,
      [&fileTests](const std::string& path) {
        fileTests.push_back(path);
        return true;
      },
      launcher, messages);
  EXPECT_TRUE(launcher.started.empty());
  EXPECT_TRUE(fileTests.empty());
  EXPECT_EQ(messages.shown.size(), 1u);
}
#endif

}  // namespace
