# Runs the lines tool with its default name and honorific and compares its whole output with
# the checked-in file; a difference fails the test and shows as a diff.
#   -DTOOL=the tool  -DEXPECTED=tests/dialogue/lines.txt  -DACTUAL=where the output goes
execute_process(COMMAND ${TOOL} OUTPUT_FILE ${ACTUAL} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dialogue-lines failed: ${rc}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${EXPECTED} ${ACTUAL} RESULT_VARIABLE same)
if(NOT same EQUAL 0)
  # Printed as it is: a message would wrap the diff's lines.
  execute_process(COMMAND diff -u ${EXPECTED} ${ACTUAL})
  message(FATAL_ERROR "Her lines differ from ${EXPECTED} (the diff above); if the change is meant, "
                      "regenerate it: build/tools/dialogue-lines > tests/dialogue/lines.txt")
endif()
