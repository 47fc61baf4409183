/*
 * Turns errno values into a small set of causes and those causes into German message text. The
 * causes pass through one variable per thread, so a failure in one thread never shows up in
 * another. Every note overwrites the one before, so a caller sees the latest cause, not the first.
 */
#include "files/FileProblem.h"

#include <cerrno>

namespace kel {
namespace {

thread_local FileProblem last = FileProblem::kNone;

}  // namespace

FileProblem LastFileProblem() {
  return last;
}

void ClearFileProblem() {
  last = FileProblem::kNone;
}

void NoteFileProblem(FileProblem problem) {
  last = problem;
}

void NoteWriteError(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      last = FileProblem::kDiskFull;
      break;
    case EACCES:
    case EPERM:
    case EROFS:
      last = FileProblem::kNoWriteRights;
      break;
    // Writing can create the file itself, so ENOENT here points to the folder of the path.
    case ENOENT:
    case ENOTDIR:
      last = FileProblem::kNoFolder;
      break;
    case EISDIR:
    // ENXIO comes from opening a pipe without a reader for writing, non-blocking.
    case ENXIO:
      last = FileProblem::kNotRegular;
      break;
    case ENAMETOOLONG:
      last = FileProblem::kNameTooLong;
      break;
    case ENOMEM:
      last = FileProblem::kNoMemory;
      break;
    default:
      last = FileProblem::kOther;
  }
}

void NoteReadError(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
      last = FileProblem::kNoReadRights;
      break;
    // A missing folder also gives ENOENT when reading, and is then reported as a missing file.
    case ENOENT:
      last = FileProblem::kMissing;
      break;
    case ENOTDIR:
      last = FileProblem::kNoFolder;
      break;
    // The remaining values mean the same in both directions: ENOMEM becomes kNoMemory, EIO ends as
    // kOther.
    default:
      NoteWriteError(error);
  }
}

std::string_view FileProblemText(FileProblem problem) {
  switch (problem) {
    case FileProblem::kNone:
      return "";
    case FileProblem::kNotRegular:
      return "keine gewöhnliche Datei";
    case FileProblem::kMissing:
      return "Datei fehlt";
    case FileProblem::kNoFolder:
      return "Ordner fehlt";
    case FileProblem::kNoWriteRights:
      return "keine Schreibrechte";
    case FileProblem::kNoReadRights:
      return "keine Leserechte";
    case FileProblem::kDiskFull:
      return "Datenträger voll";
    case FileProblem::kNameTooLong:
      return "Name zu lang";
    case FileProblem::kNoMemory:
      return "zu wenig Speicher";
    case FileProblem::kTooManyTriangles:
      return "mehr als 32766 Dreiecke";
    // Leaves the switch for the general text below, which also serves a value outside the
    // enumerators.
    case FileProblem::kOther:
      break;
  }
  return "Ein-/Ausgabefehler";
}

}  // namespace kel
