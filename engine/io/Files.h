#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace floe {

/// The full path of a resource. An absolute path stays as it is.
std::string resourcePath(const std::string& name);
/// The full path of a file in the folder that the game may write to.
std::string writablePath(const std::string& name);

bool fileExists(const std::string& path);
std::optional<std::string> readFile(const std::string& path);

/// Leaves the old or the new file, whole, whatever interrupts it. A failure is reported.
bool writeFileSafely(const std::string& path, std::string_view bytes);
/// The same on another thread, for when waiting for the disk would cost a frame. Writes land in
/// order, and every other function here waits for them first.
void writeFileSoon(std::string path, std::string bytes);
void finishWrites();
/// True if the file is gone afterwards. A failure is reported.
bool removeFile(const std::string& path);

}  // namespace floe
