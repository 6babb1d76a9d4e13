# vcntool dedupe as scripts use it: exit codes, stdout, stderr and the file it writes. The files are
# built by write_contract_files: doubled.vcn, a list a second scan doubled, and deduped.vcn, the
# same after the core's default removal.
#
#   cmake -DVCNTOOL=path/to/vcntool -DWRITER=path/to/write_contract_files -DWORK=scratch/folder
#         -P vcntool_dedupe_contract.cmake

include("${CMAKE_CURRENT_LIST_DIR}/vcntool_contract_helpers.cmake")
write_contract_files()

# The audit's count of service IDs repeated on a transponder, the one kind a removal must clear.
function(repeated_ids variable file)
  vcntool(1 audit ${file} --json)
  string(JSON count GET "${out}" counts repeatedServiceIds)
  set(${variable} ${count} PARENT_SCOPE)
endfunction()

# --- Usage -------------------------------------------------------------------------------------
vcntool(2 dedupe)
vcntool(2 dedupe doubled.vcn deduped.vcn)
vcntool(2 dedupe --dry-run doubled.vcn)
vcntool(0 --help)
expect_contains("help: dedupe" "${out}" "dedupe FILE: removes the copies of channels scanned twice")

# --- A line a removed copy, the count, the save; the result is the core's removal ---------------
file(MAKE_DIRECTORY "${WORK}/scan")
file(COPY_FILE "${WORK}/doubled.vcn" "${WORK}/scan/doubled.vcn")
repeated_ids(before scan/doubled.vcn)
expect_equal("audit before the removal: repeated service IDs" "${before}" 12)

vcntool(0 dedupe scan/doubled.vcn)
foreach(line
        "duplicate removed: slot 120 \"Channel 4\" TV, slot 3 kept"
        "duplicate removed: slot 121 \"Channel 14\" radio, slot 13 kept"
        "duplicate removed: slot 131 \"Channel 114\" TV, slot 113 kept")
  expect_contains("dedupe: a removed copy" "${out}" "${line}\n")
endforeach()
string(REGEX MATCHALL "\n" line_ends "${out}")
list(LENGTH line_ends lines)
expect_equal("dedupe: a line a copy, the count and the save" "${lines}" 14)
string(REGEX MATCH "[^\n]*\n[^\n]*\n$" last_lines "${out}")
expect_equal("dedupe: the count, then the save" "${last_lines}"
             "12 duplicates removed\nNEW_doubled.vcn Created\n")
expect_equal("dedupe: stderr" "${err}" "")
expect_same_bytes("dedupe and the core's removal" "${WORK}/scan/NEW_doubled.vcn"
                  "${WORK}/deduped.vcn")
vcntool(0 check scan/NEW_doubled.vcn)
expect_equal("check of the result" "${out}" "${open_status_texts}")
repeated_ids(after scan/NEW_doubled.vcn)
expect_equal("audit after the removal: repeated service IDs" "${after}" 0)

# Nothing left to remove: the file is saved as resave saves it.
vcntool(0 dedupe scan/NEW_doubled.vcn)
expect_equal("dedupe of a list without copies" "${out}"
             "0 duplicates removed\nNEW_NEW_doubled.vcn Created\n")
expect_same_bytes("dedupe without copies" "${WORK}/scan/NEW_NEW_doubled.vcn"
                  "${WORK}/scan/NEW_doubled.vcn")

# --json: the one object alone on stdout, the same copies, the same file.
file(REMOVE "${WORK}/scan/NEW_doubled.vcn")
vcntool(0 dedupe scan/doubled.vcn --json)
string(JSON count ERROR_VARIABLE json_error GET "${out}" count)
if(json_error)
  message(FATAL_ERROR "dedupe --json is not the documented JSON: ${json_error}")
endif()
expect_equal("json: count" "${count}" 12)
string(JSON listed LENGTH "${out}" removed)
string(JSON slot GET "${out}" removed 1 slot)
string(JSON name GET "${out}" removed 1 name)
string(JSON kept GET "${out}" removed 1 keptSlot)
string(JSON type GET "${out}" removed 1 serviceType)
expect_equal("json: removed copies" "${listed}" 12)
expect_equal("json: a removed copy" "${slot} ${name} ${type} ${kept}" "121 Channel 14 2 13")
expect_same_bytes("dedupe --json and the core's removal" "${WORK}/scan/NEW_doubled.vcn"
                  "${WORK}/deduped.vcn")

# --- Refusals: the open's and the save's codes and messages, no file written --------------------
file(COPY_FILE "${WORK}/doubled.vcn" "${WORK}/doubled.txt")
vcntool(10 dedupe doubled.txt)
expect_equal("dedupe of a .txt file: stderr" "${err}" "Error[0] : Wrong File Format.\n")
expect_equal("dedupe of a .txt file: stdout" "${out}" "")
vcntool(11 dedupe missing.vcn --json)
expect_equal("dedupe --json of a missing file: stdout" "${out}" "")
file(COPY_FILE "${WORK}/doubled.vcn" "${WORK}/damaged.vcn")
flip_byte("${WORK}/damaged.vcn" 100)
vcntool(14 dedupe damaged.vcn)
expect_contains("dedupe of a damaged file" "${err}" "Error[4] : Wrong CRC")
if(EXISTS "${WORK}/NEW_doubled.txt" OR EXISTS "${WORK}/NEW_damaged.vcn")
  message(SEND_ERROR "a refused dedupe wrote a file")
endif()

# An earlier NEW_ entry that cannot be replaced (a folder of that name) is Level[8].
file(COPY_FILE "${WORK}/doubled.vcn" "${WORK}/blocked.vcn")
file(MAKE_DIRECTORY "${WORK}/NEW_blocked.vcn")
vcntool(28 dedupe blocked.vcn --json)
expect_equal("dedupe blocked: stderr" "${err}" "Level[8] : Couldn't create New VCN File.\n")

# The output could not be written: the file is saved, but the script must not be told it worked.
if(EXISTS /dev/full)
  execute_process(COMMAND "${VCNTOOL}" dedupe doubled.vcn WORKING_DIRECTORY "${WORK}"
                  RESULT_VARIABLE code OUTPUT_FILE /dev/full ERROR_VARIABLE stderr)
  expect_equal("dedupe into a full disk: exit" "${code}" 1)
  expect_equal("dedupe into a full disk: stderr" "${stderr}" "vcntool: could not write the output.\n")
endif()
