#include "main_window/window_texts.h"

#include <utility>

#include "play/texts.h"

namespace window_texts {

std::string HintTargetNote(CellIndex target) {
  return "，提示：跳到" + texts::CellPlace(target);
}

std::string MarblesLeft(int count) {
  return "剩余弹珠：" + std::to_string(count);
}

const char* CommandLineParserWord(std::string_view english) {
  static constexpr std::pair<std::string_view, const char*> kWords[] = {
      {"Usage: %1", "用法：%1"},
      {"[options]", "[选项]"},
      {"Options:", "选项："},
      {"Arguments:", "参数："},
      {"Unknown option '%1'.", "未知选项：%1"},
      {"Unknown options: %1.", "未知选项：%1"},
      {"Unexpected value after '%1'.", "选项 %1 不带值"},
      {"Missing value after '%1'.", "选项 %1 缺少值"},
  };
  for (const auto& [source, word] : kWords) {
    if (source == english) {
      return word;
    }
  }
  return nullptr;
}

std::string CommandLineSays(const std::string& line) {
  return "tolvaro: " + line;
}

std::string CannotReadFile(const std::string& name, const std::string& reason) {
  return "无法读取 " + name + "：" + reason;
}

std::string FileRefused(const std::string& name, const NotationError& error) {
  return name + "：" + texts::NotationRefusal(error);
}

std::string CannotOpenDisplay(const std::string& display) {
  return "无法打开显示 " + display;
}

std::string CannotStartPlatform(const std::string& platform) {
  return "无法启动窗口平台 " + platform;
}

}  // namespace window_texts
