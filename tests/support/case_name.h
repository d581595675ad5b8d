// Names each case of a parameterised test after the `name` member of its parameter, so that a
// failing case reads as what it is about.
#pragma once

#include <string>

struct CaseName {
  template <typename Info>
  std::string operator()(const Info& info) const {
    return info.param.name;
  }
};
