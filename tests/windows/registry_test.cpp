// The Win32 registry reader and the file test of System Info against the real system: the test
// writes its own values under a key of its own below HKEY_LOCAL_MACHINE with the wide registry
// routines, then reads them back through the system reader exactly as System Info does (read-only
// rights, a 1024-byte buffer, the ANSI routines). Under Wine this is Wine's real registry.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "about/sys_info.h"
#include "platform/registry_reader.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace {

// The test key's name, unique to this process so that test programs may run side by side.
std::wstring TestKeyName() {
  return L"SOFTWARE\\Tolvaro tests\\registry " + std::to_wstring(GetCurrentProcessId());
}

std::string Narrow(const std::wstring& wide) {
  return std::string(wide.begin(), wide.end());  // the key name is ASCII
}

struct WrittenValue {
  const char* name;
  DWORD type;
  std::vector<BYTE> data;
};

std::vector<BYTE> WideText(const std::wstring& text) {
  const auto* bytes = reinterpret_cast<const BYTE*>(text.c_str());
  return {bytes, bytes + (text.size() + 1) * sizeof(wchar_t)};
}

std::vector<BYTE> Dword(DWORD number) {
  return {static_cast<BYTE>(number), static_cast<BYTE>(number >> 8),
          static_cast<BYTE>(number >> 16), static_cast<BYTE>(number >> 24)};
}

// Creates the test key with its values before the tests and deletes it after them.
class RealRegistry : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, TestKeyName().c_str(), 0, nullptr, 0,
                              KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    for (const WrittenValue& value : Values()) {
      const std::wstring name(value.name, value.name + std::char_traits<char>::length(value.name));
      ASSERT_EQ(RegSetValueExW(key, name.c_str(), 0, value.type, value.data.data(),
                               static_cast<DWORD>(value.data.size())),
                ERROR_SUCCESS)
          << value.name;
    }
    RegCloseKey(key);
  }

  static void TearDownTestSuite() {
    RegDeleteTreeW(HKEY_LOCAL_MACHINE, TestKeyName().c_str());
    RegDeleteKeyW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Tolvaro tests");
  }

  static const std::vector<WrittenValue>& Values() {
    static const std::vector<WrittenValue> values = {
        {"program", REG_SZ, WideText(L"C:\\Program Files\\Common Files\\MSInfo\\msinfo32.exe")},
        {"folder", REG_SZ, WideText(L"C:\\Program Files\\Common Files\\MSInfo")},
        // Letters of the ANSI code page 1252, outside ASCII.
        {"latin", REG_SZ, WideText(L"C:\\Outils partag\u00e9s\\Informaci\u00f3n \u00fc\u00df")},
        {"expandable", REG_EXPAND_SZ, WideText(L"%CommonProgramFiles%\\MSInfo")},
        {"number", REG_DWORD, Dword(0x12345678)},
        {"empty", REG_SZ, WideText(L"")},
        // 1023 letters and the terminating zero fill the buffer exactly.
        {"fills buffer", REG_BINARY,
         [] {
           std::vector<BYTE> data(1023, 'x');
           data.push_back(0);
           return data;
         }()},
        // 1024 bytes without a zero: they fit the buffer, but there is no end to the text.
        {"unterminated", REG_BINARY, std::vector<BYTE>(1024, 'x')},
        // 1024 letters of text without a terminating zero.
        {"unterminated text", REG_SZ,
         [] {
           const std::wstring text(1024, L'x');
           const auto* bytes = reinterpret_cast<const BYTE*>(text.data());
           return std::vector<BYTE>(bytes, bytes + text.size() * sizeof(wchar_t));
         }()},
        {"one byte too long", REG_BINARY, std::vector<BYTE>(1025, 'x')},
    };
    return values;
  }
};

// What ReadRegistryText answers for one value of the test key.
struct Lookup {
  const char* valueName;
  bool found;
  std::string text;  // the text after the call; the caller passes "before" in
};

std::ostream& operator<<(std::ostream& out, const Lookup& lookup) {
  return out << lookup.valueName;
}

class RealRegistryLookup : public RealRegistry, public testing::WithParamInterface<Lookup> {};

TEST_P(RealRegistryLookup, ReadsTheValueAsSystemInfoDoes) {
  if (std::string(GetParam().valueName) == "latin" && GetACP() != 1252) {
    GTEST_SKIP() << "the text is chosen from code page 1252; this system uses " << GetACP();
  }
  const std::unique_ptr<RegistryReader> reader = MakeSystemRegistryReader();
  std::string text = "before";
  const bool found = ReadRegistryText(*reader, registry::kLocalMachine, Narrow(TestKeyName()),
                                      GetParam().valueName, text);
  EXPECT_EQ(found, GetParam().found);
  EXPECT_EQ(text, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, RealRegistryLookup,
    testing::Values(
        Lookup{"program", true, "C:\\Program Files\\Common Files\\MSInfo\\msinfo32.exe"},
        Lookup{"folder", true, "C:\\Program Files\\Common Files\\MSInfo"},
        Lookup{"latin", true, "C:\\Outils partag\xc3\xa9s\\Informaci\xc3\xb3n \xc3\xbc\xc3\x9f"},
        // A type other than a string or a number is found but leaves the text as it was.
        Lookup{"expandable", true, "before"}, Lookup{"fills buffer", true, "before"},
        Lookup{"number", true, "305419896"}, Lookup{"empty", true, ""},
        // Longer than the buffer, or missing: not found, and the text is emptied.
        Lookup{"one byte too long", false, ""}, Lookup{"no such value", false, ""}));

TEST_F(RealRegistry, AValueFillingTheBufferWithoutAZeroIsAnError) {
  const std::unique_ptr<RegistryReader> reader = MakeSystemRegistryReader();
  std::string text = "before";
  EXPECT_THROW(ReadRegistryText(*reader, registry::kLocalMachine, Narrow(TestKeyName()),
                                "unterminated", text),
               UnterminatedValueError);
  EXPECT_EQ(text, "before");
}

// Text of 1024 letters without a zero, read through the ANSI routine into the 1024-byte buffer.
// Windows documents that string data may have been stored without its terminating zero and that
// the size returned then counts no zero; whether the 1024 bytes come back as they are, or the
// routine keeps room for a zero and answers ERROR_MORE_DATA, it leaves open. Wine does the latter.
// The reader promises one outcome for each answer: more data is not found, with the text
// emptied; the bytes as they are, with no zero among them, are the unterminated-value error,
// with the text left as it was.
TEST_F(RealRegistry, TextFillingTheBufferWithoutAZeroIsNeverRead) {
  const std::unique_ptr<RegistryReader> reader = MakeSystemRegistryReader();
  registry::Key key = registry::kNoKey;
  ASSERT_EQ(
      reader->OpenKey(registry::kLocalMachine, Narrow(TestKeyName()), 0, registry::kKeyRead, key),
      registry::kSuccess);
  std::vector<unsigned char> buffer(kValueBufferSize);
  std::uint32_t type = registry::kRegNone;
  std::uint32_t size = kValueBufferSize;
  const registry::Status status =
      reader->QueryValue(key, "unterminated text", type, buffer.data(), size);
  reader->CloseKey(key);

  std::string text = "before";
  const auto lookUp = [&] {
    return ReadRegistryText(*reader, registry::kLocalMachine, Narrow(TestKeyName()),
                            "unterminated text", text);
  };
  switch (status) {
    case registry::kMoreData:
      EXPECT_FALSE(lookUp());
      EXPECT_EQ(text, "");
      break;
    case registry::kSuccess:
      ASSERT_EQ(size, kValueBufferSize);
      EXPECT_THROW(lookUp(), UnterminatedValueError);
      EXPECT_EQ(text, "before");
      break;
    default:
      FAIL() << "the system answers " << status;
  }
}

TEST_F(RealRegistry, AMissingKeyIsNotFound) {
  const std::unique_ptr<RegistryReader> reader = MakeSystemRegistryReader();
  std::string text = "before";
  EXPECT_FALSE(ReadRegistryText(*reader, registry::kLocalMachine,
                                Narrow(TestKeyName()) + "\\missing", "program", text));
  EXPECT_EQ(text, "");
}

// The launcher's tests stand in for the registry with a table; these are the answers of the real
// routines that the table imitates.
TEST_F(RealRegistry, StatusCodesAndSizesAreThoseTheLauncherExpects) {
  const std::unique_ptr<RegistryReader> reader = MakeSystemRegistryReader();
  registry::Key key = registry::kNoKey;
  EXPECT_EQ(reader->OpenKey(registry::kLocalMachine, Narrow(TestKeyName()) + "\\missing", 0,
                            registry::kKeyRead, key),
            registry::kFileNotFound);
  EXPECT_EQ(key, registry::kNoKey);

  ASSERT_EQ(
      reader->OpenKey(registry::kLocalMachine, Narrow(TestKeyName()), 0, registry::kKeyRead, key),
      registry::kSuccess);
  ASSERT_NE(key, registry::kNoKey);
  std::vector<unsigned char> buffer(kValueBufferSize);
  std::uint32_t type = registry::kRegNone;
  std::uint32_t size = kValueBufferSize;
  EXPECT_EQ(reader->QueryValue(key, "no such value", type, buffer.data(), size),
            registry::kFileNotFound);

  size = kValueBufferSize;
  EXPECT_EQ(reader->QueryValue(key, "one byte too long", type, buffer.data(), size),
            registry::kMoreData);
  EXPECT_EQ(size, 1025U);

  size = kValueBufferSize;
  EXPECT_EQ(reader->QueryValue(key, "number", type, buffer.data(), size), registry::kSuccess);
  EXPECT_EQ(type, registry::kRegDword);
  EXPECT_EQ(size, 4U);

  size = kValueBufferSize;
  EXPECT_EQ(reader->QueryValue(key, "folder", type, buffer.data(), size), registry::kSuccess);
  EXPECT_EQ(type, registry::kRegSz);
  // The ANSI routine counts the text in bytes, with its terminating zero.
  EXPECT_EQ(size, std::string("C:\\Program Files\\Common Files\\MSInfo").size() + 1);

  EXPECT_EQ(reader->CloseKey(key), registry::kSuccess);
}

// The file test that the second registry place goes through: ordinary and read-only files count,
// hidden and system files and folders do not.
struct FileCase {
  const char* name;
  DWORD attributes;  // 0: a folder
  bool plain;
};

std::ostream& operator<<(std::ostream& out, const FileCase& file) {
  return out << file.name;
}

class PlainFileTest : public testing::TestWithParam<FileCase> {};

TEST_P(PlainFileTest, CountsOnlyOrdinaryFiles) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("tolvaro-files-" + std::to_string(GetCurrentProcessId()));
  std::filesystem::create_directories(folder);
  const std::string name = GetParam().name;
  const std::filesystem::path path =
      folder / std::u8string(reinterpret_cast<const char8_t*>(name.data()), name.size());
  if (GetParam().attributes == 0) {
    std::filesystem::create_directory(path);
  } else {
    std::ofstream(path) << "MZ";
    ASSERT_NE(SetFileAttributesW(path.wstring().c_str(), GetParam().attributes), 0);
  }
  const std::u8string u8Path = path.u8string();
  const std::string utf8Path(reinterpret_cast<const char*>(u8Path.data()), u8Path.size());

  EXPECT_EQ(IsPlainFile(utf8Path), GetParam().plain);
  EXPECT_FALSE(IsPlainFile(utf8Path + "-missing"));

  SetFileAttributesW(path.wstring().c_str(), FILE_ATTRIBUTE_NORMAL);
  std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Files, PlainFileTest,
                         testing::Values(FileCase{"MSINFO32.EXE", FILE_ATTRIBUTE_NORMAL, true},
                                         FileCase{"read only.exe", FILE_ATTRIBUTE_READONLY, true},
                                         FileCase{"archive.exe", FILE_ATTRIBUTE_ARCHIVE, true},
                                         FileCase{"\u7cfb\u7edf\u4fe1\u606f.exe",
                                                  FILE_ATTRIBUTE_NORMAL, true},
                                         FileCase{"hidden.exe", FILE_ATTRIBUTE_HIDDEN, false},
                                         FileCase{"system.exe", FILE_ATTRIBUTE_SYSTEM, false},
                                         FileCase{"folder.exe", 0, false}));

}  // namespace
