# What the vcntool contracts share: running the tool, comparing what it printed, and byte edits of
# its files. The including script sets VCNTOOL and WORK.

# What check prints for a file it accepts.
string(CONCAT open_status_texts
       "Config Signature : OK\nConfig CRC : OK\nTP Signature : OK\nTP DataBase : OK\n"
       "TP DataBase CRC : OK\nService Signature : OK\nService DataBase : OK\n"
       "Service DataBase CRC : OK\n")

# Runs vcntool with the arguments after `expected`; sets out and err for the caller. A wrong exit
# code is reported with everything the tool printed. Both CMake's process output and its file
# reading turn CR LF into LF, so line ends are checked on the file's size and bytes.
function(vcntool expected)
  execute_process(COMMAND "${VCNTOOL}" ${ARGN} WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE code
                  OUTPUT_FILE "${WORK}/stdout.txt" ERROR_FILE "${WORK}/stderr.txt")
  file(READ "${WORK}/stdout.txt" stdout)
  file(READ "${WORK}/stderr.txt" stderr)
  if(NOT code STREQUAL "${expected}")
    message(SEND_ERROR "vcntool ${ARGN}: exit ${code}, expected ${expected}\n"
                       "stdout:\n${stdout}\nstderr:\n${stderr}")
  endif()
  set(out "${stdout}" PARENT_SCOPE)
  set(err "${stderr}" PARENT_SCOPE)
endfunction()

function(expect_equal what actual expected)
  if(NOT actual STREQUAL expected)
    message(SEND_ERROR "${what}:\n  got      [${actual}]\n  expected [${expected}]")
  endif()
endfunction()

function(expect_contains what text part)
  string(FIND "${text}" "${part}" at)
  if(at EQUAL -1)
    message(SEND_ERROR "${what}: [${part}] not found")
  endif()
endfunction()

function(expect_same_bytes what a b)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${a}" "${b}" RESULT_VARIABLE differ)
  if(differ)
    message(SEND_ERROR "${what}: ${a} and ${b} differ")
  endif()
endfunction()

# Inverts the byte at offset of file in place.
function(flip_byte file offset)
  file(READ "${file}" hex OFFSET ${offset} LIMIT 1 HEX)
  math(EXPR value "0x${hex} ^ 0xFF")
  math(EXPR d1 "${value} / 64")
  math(EXPR d2 "(${value} / 8) % 8")
  math(EXPR d3 "${value} % 8")
  execute_process(
    COMMAND sh -c "printf '\\${d1}${d2}${d3}' | dd of='${file}' bs=1 seek=${offset} conv=notrunc"
    RESULT_VARIABLE failed OUTPUT_QUIET ERROR_QUIET)
  if(failed)
    message(FATAL_ERROR "could not change byte ${offset} of ${file}")
  endif()
endfunction()
