# The storage slots and the edit window played by pad: a piece cut, pasted and taken over, the
# picture mirrored and smoothed, and the result compared with vx3 bearbeiten.
add_test(NAME e2e_storage_paste_edit
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/storage-run-pad.sh $<TARGET_FILE:padplay> $<TARGET_FILE:vx3>
                 ${KELVARI_PROGRAM_DIR} ${CMAKE_CURRENT_LIST_DIR}/storage_paste_edit.pad)
set_tests_properties(e2e_storage_paste_edit PROPERTIES LABELS e2e TIMEOUT 120)
