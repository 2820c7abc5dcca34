#pragma once
// The title of both windows. The system's own text, kept as written: it does
// not follow the package version (project(VERSION) in CMakeLists.txt).

namespace quarvo::ui {

inline constexpr const char* kWindowTitle = "Quarvo 5.34";

}  // namespace quarvo::ui
