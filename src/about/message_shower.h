// Showing the user a message that only needs to be read and confirmed.
#pragma once

#include <string>

class MessageShower {
 public:
  virtual ~MessageShower() = default;

  // Shows text under title with only an OK button and no icon; returns when it is dismissed.
  virtual void ShowMessage(const std::string& text, const std::string& title) = 0;
};
