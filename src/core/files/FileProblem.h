#pragma once

// Why the last file operation of this thread failed, kept like errno: the operations
// themselves return only their step code, and a caller that wants to tell the user the cause
// asks here right after the failure. A successful operation does not clear it; a caller clears
// it before the operation it is about to judge.

#include <string_view>

namespace kel {

enum class FileProblem {
  kNone,
  kNotRegular,     // the path names a folder, a device or a pipe
  kMissing,        // the file itself is not there
  kNoFolder,       // the folder of the path is not there
  kNoWriteRights,  // no rights to write, or a read-only file system
  kNoReadRights,
  kDiskFull,
  kNameTooLong,
  kNoMemory,
  kTooManyTriangles,  // a picture file with more triangles than a picture can hold
  kOther,
};

FileProblem LastFileProblem();
void ClearFileProblem();
void NoteFileProblem(FileProblem problem);
// Notes the problem the errno value of a failed system call stands for, in writing or reading.
void NoteWriteError(int error);
void NoteReadError(int error);

// The cause in German for a message, "" for kNone ("Datenträger voll", "keine Schreibrechte").
std::string_view FileProblemText(FileProblem problem);

}  // namespace kel
