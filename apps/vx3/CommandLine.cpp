#include "CommandLine.h"

#include <iostream>
#include <new>
#include <stdexcept>

#include "files/FileProblem.h"
#include "model/Geometry.h"

namespace kel::vx3 {

int Fail(const std::string& text) {
  std::cerr << "vx3: " << text << "\n";
  return 1;
}

std::string WithCause(const std::string& text) {
  const std::string_view cause = FileProblemText(LastFileProblem());
  if (cause.empty()) return text;
  return text + " (" + std::string(cause) + ")";
}

int FailLoad(int code, const std::string& file) {
  return Fail(WithCause(std::to_string(code) + " - Fehler beim Laden von " + file));
}

int FailSave(int code, const std::string& file) {
  return Fail(WithCause(std::to_string(code) + " - Fehler beim Speichern von " + file));
}

std::string ExceptionText(const std::exception& e) {
  if (dynamic_cast<const std::bad_alloc*>(&e) || dynamic_cast<const std::length_error*>(&e))
    return "zu wenig Speicher";
  if (dynamic_cast<const RoundingOverflow*>(&e)) return "Koordinaten außerhalb des Wertebereichs";
  return "unerwarteter Fehler";
}

}  // namespace kel::vx3
