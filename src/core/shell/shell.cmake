# kelvari_shell: the pad evaluation, pointer and camera motion, the main window's field logic,
# the data steps of start-up and the shutdown backup.
kelvari_core_library(kelvari_shell
  PadEvaluation.cpp
  PointerMotion.cpp
  CameraMotion.cpp
  CoordinateFields.cpp
  PassMotion.cpp
  StartupSteps.cpp
  ShutdownBackup.cpp
)
