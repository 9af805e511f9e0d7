#pragma once
// The user's base folders for a program's files, as the XDG base-directory
// rules name them: the variable's folder when it holds an absolute path, else
// the usual place under HOME ($XDG_DATA_HOME or ~/.local/share, and so on).
//
// Easy to get wrong: a relative value in the variable is to be ignored, not
// taken from wherever the program happens to run.
#include <string>

namespace rt {

class UserFolder {
 public:
  // `variable` ("XDG_DATA_HOME") and its place under HOME (".local/share").
  static std::string base(const char* variable, const char* underHome);
};

}  // namespace rt
