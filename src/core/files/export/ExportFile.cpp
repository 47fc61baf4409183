#include "files/export/ExportFile.h"

#include <system_error>

namespace kel {

ReplacingFile::ReplacingFile(std::filesystem::path path) : path_(std::move(path)) {
  temp_ = path_;
  temp_ += ".neu~";
  file_ = std::fopen(temp_.c_str(), "wb");
  ok_ = file_ != nullptr;
}

ReplacingFile::~ReplacingFile() {
  if (file_) std::fclose(file_);
  if (!committed_) {
    std::error_code ec;
    std::filesystem::remove(temp_, ec);
  }
}

bool ReplacingFile::Write(std::string_view bytes) {
  if (ok_ && !bytes.empty())
    ok_ = std::fwrite(bytes.data(), 1, bytes.size(), file_) == bytes.size();
  return ok_;
}

bool ReplacingFile::Commit() {
  if (!file_) return false;
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  if (!ok_ || !closed) return ok_ = false;
  std::error_code ec;
  std::filesystem::rename(temp_, path_, ec);
  committed_ = !ec;
  return ok_ = committed_;
}

bool ReplaceFileWith(const std::filesystem::path& path, std::string_view bytes) {
  ReplacingFile file(path);
  file.Write(bytes);
  return file.Commit();
}

}  // namespace kel
